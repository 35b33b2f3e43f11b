#pragma once

#include <glm/glm.hpp>

#include "game/signals/GameAction.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/PointerHandlers.h"

namespace plat {
class GameObject;
class Graphic;
class Tweens;
}  // namespace plat

namespace bakery {

class PopupWindow;
class SoundEffectSO;

// A HUD or window button. A delayed one plays its click, grows 10 % and back, and only then runs
// its action, taking no further taps meanwhile; a plain one acts at once. Buttons in a closing
// window take no taps at all, and a delayed press whose window began to shrink (to close or to
// swap pages) before the press ended drops its action: the page it was meant for is gone.
class UIButton : public plat::Component, public plat::PointerClickHandler {
 public:
  static constexpr float kScaleUp = 1.1f;
  static constexpr float kPressSeconds = 0.2f;

  struct Settings {
    GameAction<> response{};
    bool isDelayed = true;
    SoundEffectSO* click = nullptr;
    plat::Graphic* background = nullptr;
    plat::GameObject* shadow = nullptr;
    plat::Color enabledColor = plat::Color::white();
    plat::Color disabledColor{185 / 255.0f, 185 / 255.0f, 185 / 255.0f, 1.0f};  // #B9B9B9
    bool interactable = true;
  };

  explicit UIButton(Settings settings);

  void tap();
  void enable(bool enabled);
  bool interactable() const { return interactable_; }
  void setBackgroundColor();
  // Rebinds the action (a window's buttons are often wired after the window is built).
  void setResponse(GameAction<> response);

  void onCreate() override;
  void onPointerClick(const plat::PointerEvent& e) override;

 private:
  void restore();
  void endRestore();
  PopupWindow* window() const;
  bool windowMovedOn() const;

  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  GameAction<> response_;
  GameAction<>::Callable responseCall_;
  bool isDelayed_;
  SoundEffectSO* click_;
  plat::Weak<plat::Graphic> background_;
  plat::Weak<plat::GameObject> shadow_;
  plat::Color enabledColor_;
  plat::Color disabledColor_;
  bool interactable_;
  bool pressing_ = false;
  bool afterPress_ = true;
  bool copyOriginalScale_ = true;
  glm::vec3 originalScale_{1.0f};
  // The window the running press began in, and how many shrinks it had begun by then.
  plat::Weak<PopupWindow> pressWindow_;
  bool pressInWindow_ = false;
  int pressShrinks_ = 0;
};

}  // namespace bakery
