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

  struct Links {
    JobView::Parts view;
    plat::GameObject* shadow = nullptr;
    plat::GameObject* activeView = nullptr;
    plat::GameObject* lockedView = nullptr;
    plat::Label* lockedName = nullptr;
    plat::Label* lockedDescription = nullptr;
    plat::Graphic* flash = nullptr;
    const VariableStringSO* coinCountIcon = nullptr;
    const PlayerOptionsSO* options = nullptr;  // how the reward is written; compact without
    JobColors colors;
    float flashTime = 1.0f;
  };

  explicit JobElement(Links links);

  void initialize(BigOrdersPopup* wnd, int ix, Job* jb);
  // The collect button.
  void claimReward();
  // The time left of a cool-down, as "2m 5s".
  static std::string timeLeft(float timer);

  Job* job() const { return job_; }
  int index() const { return ix_; }

  void onDisable() override;

 private:
  void timer();
  void flash();

  Links links_;
  JobView view_;
  plat::Weak<plat::GameObject> shadow_, activeView_, lockedView_;
  plat::Weak<plat::Label> lockedName_, lockedDescription_;
  plat::Weak<plat::Graphic> flash_;
  plat::Weak<BigOrdersPopup> window_;
  Job* job_ = nullptr;
  int ix_ = 0;
  plat::TweenId flashTween_;
};

}  // namespace bakery
