#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class RectTransform;
class Tweens;
}  // namespace plat

namespace bakery {

class UIButton;

// Every modal window: a panel that grows out of the screen centre when shown and shrinks back
// into it when closed. Opened only through the PopupManager, which hears of its end through
// `popupClosed`.
//
// Closing happens once: the first Hide wins, the window's buttons go deaf, and the signal is
// raised at most once however often Destroy is called. A window may also shrink without closing
// (to swap pages): its buttons are deaf while it shrinks, and it may show again once the shrink
// has finished.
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

  // Grows into view; nothing once the window is closed or while it shrinks.
  void show();
  // Closes for good: shrinks, then destroys. During a page swap's shrink it takes the shrink over.
  virtual void hide();
  // Shrinks away, then runs `finish`; nothing while the window shrinks or once it is closed.
  void shrink(std::function<void()> finish);
  void destroy();
  // This window's end does not advance the manager's queue (a window opened by another window).
  void noCloseNotification() { closeNotification_ = false; }

  // The back button (Escape on desktop) presses the window's close button when it has one that
  // takes a tap now; true when it did. A window without one (a choice to make) stays.
  virtual bool back();
  void setCloseButton(UIButton* button);
  UIButton* closeButton() const { return closeButton_.get(); }

  bool shown() const { return shown_; }
  // Shrinking or closed: its buttons take no taps.
  bool closing() const { return shrinking_ || closed_; }
  bool shrinking() const { return shrinking_; }
  // Hidden or destroyed: it never shows again.
  bool closed() const { return closed_; }
  // Shrinks begun so far: a delayed press that began before one belongs to a page gone by.
  int shrinkCount() const { return shrinkCount_; }
  bool closeNotification() const { return closeNotification_; }
  glm::vec3 fullScale() const { return scale_; }
  glm::vec3 restPosition() const { return position_; }

  void onDestroy() override;

 protected:
  // Runs after the window object was handed over for destruction.
  virtual void destroyed() {}
  plat::RectTransform* window() const { return window_.get(); }
  // Fetched once, on the first show or shrink (a window shows as it is created, from its own
  // onCreate, which need not call this class's).
  plat::Tweens& tweens();

 private:
  void startShrink(std::function<void()> finish);
  void shrinkDone();
  void stopAnimations();

  plat::Weak<plat::RectTransform> window_;
  const VariableVector3SO* screenCenter_;
  plat::Weak<GameEventSO> popupClosed_;
  plat::Weak<plat::GameObject> obj_;
  plat::Weak<UIButton> closeButton_;
  std::function<void()> afterShrink_;
  glm::vec3 scale_{1.0f};
  glm::vec3 position_{0.0f};
  bool closeNotification_ = false;
  bool shown_ = false;
  bool shrinking_ = false;
  bool closed_ = false;
  bool destroying_ = false;
  int shrinkCount_ = 0;
  plat::Tweens* tweens_ = nullptr;
  plat::TweenId anim_;
};

}  // namespace bakery
