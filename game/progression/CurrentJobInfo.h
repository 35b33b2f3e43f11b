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

  struct Links {
    JobsManagerSO* jobsManager = nullptr;
    GameStatusSO* gameStatus = nullptr;
    plat::GameObject* activeView = nullptr;
    plat::GameObject* completedView = nullptr;
    plat::Label* description = nullptr;
    plat::UiImage* progress = nullptr;
    plat::Label* reward = nullptr;
    const VariableStringSO* coinCountIcon = nullptr;
    float scale = 1.0f;
  };

  explicit CurrentJobInfo(Links links);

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

  Links links_;
  plat::Weak<plat::GameObject> activeView_, completedView_;
  plat::Weak<plat::Label> description_, reward_;
  plat::Weak<plat::UiImage> progress_;
  std::optional<Job> job_;
  glm::vec3 fullScale_{1.0f};
  bool visible_ = true;
  bool active_ = false;
  plat::TweenId tween_;
};

}  // namespace bakery
