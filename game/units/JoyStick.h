#pragma once

#include <glm/vec2.hpp>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Tweens;
class Graphic;
class Input;
class RectTransform;
class ScreenMetrics;
class TouchArea;
}  // namespace plat

namespace bakery {

class JoyStickSO;

// The joystick: floating, the pad appears where a finger goes down; or fixed in a lower corner,
// for one-handed play, the pad always shown there and only a finger on it steering. The knob
// follows the drag on the pad's rim, and the drag's direction, turned by the camera's heading,
// goes out through the joystick asset. Any drag is full speed; a tap without a drag sends
// nothing. On desktop the steering keys drive the same broadcast while no finger is down.
//
// Positions are screen pixels relative to the screen centre. Sits on a full-screen TouchArea,
// whose pointer events it follows; the methods below take them directly as well.
class JoyStick : public plat::Component {
 public:
  static constexpr float kFadeTime = 0.2f;
  // The player's choice; the numbers are the ones kept in the player's options.
  enum class Placement { kFloating = 0, kLowerLeft = 1, kLowerRight = 2 };
  // A fixed pad's centre from the safe area's edges, and how far from it a finger still takes
  // it, in pad radii; design pixels for the margins.
  static constexpr float kSideMargin = 60.0f;
  static constexpr float kBottomMargin = 260.0f;  // clear of the banner
  static constexpr float kReach = 1.6f;

  plat::Weak<plat::RectTransform> joystick;  // the pad
  plat::Weak<plat::RectTransform> stick;     // the knob, a child of the pad
  plat::Weak<JoyStickSO> joyStick;
  const VariableFloatSO* cameraAngleY = nullptr;
  GameEventSO* firstTouch = nullptr;
  plat::Weak<plat::Graphic> iPad;
  plat::Weak<plat::Graphic> iStick;
  bool keyboard = true;  // follow the steering keys of the scene's Input

  void pointerDown(glm::vec2 pixels);
  void pointerUp(glm::vec2 pixels);
  void beginDrag(glm::vec2 pixels);
  void drag(glm::vec2 pixels);
  void endDrag(glm::vec2 pixels);
  // Bound to the popup-active signal: a popup ends the drag and blocks touches until it goes.
  void popupStatusChanged(bool active);
  void enable(bool enabled);
  // Moves the pad to its corner (shown) or lets it float (hidden until a touch); ends a touch.
  void setPlacement(Placement placement);

  Placement placement() const { return placement_; }
  bool fixed() const { return placement_ != Placement::kFloating; }
  // A fixed pad's centre, in screen pixels from the screen centre.
  glm::vec2 home() const { return home_; }

  int fingers() const { return fingers_; }
  bool dragging() const { return dragging_; }
  bool disabled() const { return disabled_; }
  bool steeringByKeys() const { return keys_; }
  glm::vec2 anchor() const { return anchor_; }
  float radius() const { return radius_; }
  // The ground direction for a screen direction, under the current camera heading.
  glm::vec2 groundDirection(glm::vec2 screen) const;

  void onCreate() override;
  void onDestroy() override;
  void onUpdate(float dt) override;
  void onAppFocus(bool focused) override;

 private:
  void endTouch();
  void fadeIn();
  void fadeOut();
  void setColors(const plat::Color& pad, const plat::Color& knob);
  void showPad(bool show);
  void releaseKeys();
  void rest();  // no finger: hidden when floating, centred at home when fixed
  glm::vec2 homeFor(Placement placement) const;

  plat::Weak<plat::TouchArea> area_;
  const plat::ScreenMetrics* screen_ = nullptr;  // fetched at creation
  Placement placement_ = Placement::kFloating;
  glm::vec2 home_{0.0f};
  int listenerIds_[5] = {0, 0, 0, 0, 0};
  plat::Input* input_ = nullptr;    // with the keyboard only; fetched at creation
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  plat::Color padColor_;
  plat::Color stickColor_;
  plat::Color padTransparent_;
  plat::Color stickTransparent_;
  glm::vec2 center_{0.0f};
  glm::vec2 anchor_{0.0f};
  float radius_ = 0.0f;
  int fingers_ = 0;
  bool dragging_ = false;
  bool disabled_ = false;
  bool signalFirstTouch_ = true;
  bool keys_ = false;
};

}  // namespace bakery
