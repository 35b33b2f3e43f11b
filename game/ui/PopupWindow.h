#pragma once

#include <any>
#include <functional>

#include <glm/glm.hpp>

#include "game/core/events/GameEvent.h"
#include "game/core/events/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class RectTransform;
class Tweens;
}  // namespace plat

namespace bakery {

// Every modal window: a panel that grows out of the screen centre when shown and shrinks back
// into it when closed. Opened only through the PopupManager, which hears of its end through
// `popupClosed`.
//
// Closing happens once: the first Hide or Shrink wins, the window's buttons go deaf, and the
// signal is raised at most once however often Destroy is called.
class PopupWindow : public plat::Component {
 public:
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kShrinkSeconds = 0.2f;

  struct Links {
    plat::RectTransform* window = nullptr;  // the panel that is animated
    const VariableVector3SO* screenCenter = nullptr;
    GameEventSO* popupClosed = nullptr;
  };

  explicit PopupWindow(Links links);
  ~PopupWindow() override;

  // An argument from whoever opened the window, set before its init callback runs.
  std::any param;

  void show();
  virtual void hide();
  void shrink(std::function<void()> finish);
  void destroy();
  // This window's end does not advance the manager's queue (a window opened by another window).
  void noCloseNotification() { closeNotification_ = false; }

  bool shown() const { return shown_; }
  bool closing() const { return closing_; }
  bool closeNotification() const { return closeNotification_; }
  glm::vec3 fullScale() const { return scale_; }
  glm::vec3 restPosition() const { return position_; }

  void onDestroy() override;

 protected:
  // Runs after the window object was handed over for destruction.
  virtual void destroyed() {}
  plat::RectTransform* window() const { return window_.get(); }
  plat::Tweens* tweens() const;

 private:
  void stopAnimations();

  plat::Weak<plat::RectTransform> window_;
  const VariableVector3SO* screenCenter_;
  plat::Weak<GameEventSO> popupClosed_;
  plat::Weak<plat::GameObject> obj_;
  glm::vec3 scale_{1.0f};
  glm::vec3 position_{0.0f};
  bool closeNotification_ = false;
  bool shown_ = false;
  bool closing_ = false;
  bool destroying_ = false;
  plat::TweenId anim_;
};

}  // namespace bakery
