#pragma once

#include "game/progression/JobColors.h"
#include "game/progression/JobView.h"
#include "game/signals/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class GameObject;
class Graphic;
class Label;
class Tweens;
}  // namespace plat

namespace bakery {

class BigOrdersPopup;
class PlayerOptionsSO;
class Job;

// One entry of the Big Orders window: a locked order with what it needs, an order being
// scooped, a completed order to collect, or one cooling down with its time left.
class JobElement : public plat::Component {
 public:
  static constexpr const char* kTimeFormat = "{0}m {1}s";

  JobView view;  // the unlocked order's panel
  plat::Weak<plat::GameObject> shadow;
  plat::Weak<plat::GameObject> activeView;
  plat::Weak<plat::GameObject> lockedView;
  plat::Weak<plat::Label> lockedName;
  plat::Weak<plat::Label> lockedDescription;
  plat::Weak<plat::Graphic> flashGraphic;  // whitened over the entry as it pays
  const VariableStringSO* coinCountIcon = nullptr;
  const PlayerOptionsSO* options = nullptr;  // how the reward is written; compact without
  JobColors colors;
  float flashTime = 1.0f;

  void initialize(BigOrdersPopup* wnd, int ix, Job* jb);
  // The collect button.
  void claimReward();
  // The time left of a cool-down, as "2m 5s".
  static std::string timeLeft(float timer);

  Job* job() const { return job_; }
  int index() const { return ix_; }

  void onCreate() override;
  void onDisable() override;

 private:
  void timer();
  void flash();

  plat::Weak<BigOrdersPopup> window_;
  Job* job_ = nullptr;
  int ix_ = 0;
  plat::TweenId flashTween_;
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
};

}  // namespace bakery
