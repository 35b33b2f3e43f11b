#pragma once

#include <optional>
#include <string>

#include "game/records/Job.h"
#include "game/signals/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class GameObject;
class Label;
class Tweens;
class UiImage;
}  // namespace plat

namespace bakery {

class GameStatusSO;
class JobsManagerSO;

// The HUD card of the Big Order at hand: what to scoop and how far it is, or the coins of a
// completed order with its collect button. Away while a window is open.
class CurrentJobInfo : public plat::Component {
 public:
  static constexpr const char* kScoopFormat = "Scoop <color=#FFFF00>{0}</color> {1}";
  static constexpr float kShowTime = 0.3f;

  JobsManagerSO* jobsManager = nullptr;
  GameStatusSO* gameStatus = nullptr;
  plat::Weak<plat::GameObject> activeView;     // scooping: what and how far
  plat::Weak<plat::GameObject> completedView;  // done: the coins and the collect button
  plat::Weak<plat::Label> description;
  plat::Weak<plat::UiImage> progressBar;
  plat::Weak<plat::Label> reward;
  const VariableStringSO* coinCountIcon = nullptr;
  float scale = 1.0f;

  void popupStatusChanged(bool popup);
  void activate();
  void deactivate();
  void progress(float prog);
  void jobUpdate();
  // The collect button.
  void collect();

  bool active() const { return active_; }
  const std::optional<Job>& job() const { return job_; }

  void onCreate() override;

 private:
  void showCard(bool on);

  std::optional<Job> job_;
  glm::vec3 fullScale_{1.0f};
  bool visible_ = true;
  bool active_ = false;
  plat::TweenId tween_;
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
};

}  // namespace bakery
