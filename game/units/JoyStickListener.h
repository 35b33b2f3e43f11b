#pragma once

#include <glm/vec2.hpp>

#include "game/signals/GameAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class JoyStickSO;

// Turns the joystick's broadcast into calls on its own object (the player's start, move and
// stop) while it is enabled.
class JoyStickListener : public plat::Component {
 public:
  JoyStickListener() = default;
  JoyStickListener(JoyStickSO& joyStick, GameAction<> touchOn, GameAction<> touchOff,
                   GameAction<glm::vec2> touchMove);
  // A scene torn down without hooks must not leave this behind in the asset.
  ~JoyStickListener() override;

  void onTouchOn() const {
    if (onTouchOn_) onTouchOn_();
  }
  void onTouchOff() const {
    if (onTouchOff_) onTouchOff_();
  }
  void onTouchMove(const glm::vec2& direction) const {
    if (onTouchMove_) onTouchMove_(direction);
  }

  void onEnable() override;
  void onDisable() override;

 private:
  plat::Weak<JoyStickSO> joyStick_;
  GameAction<> touchOn_;
  GameAction<> touchOff_;
  GameAction<glm::vec2> touchMove_;
  GameAction<>::Callable onTouchOn_;
  GameAction<>::Callable onTouchOff_;
  GameAction<glm::vec2>::Callable onTouchMove_;
  bool registered_ = false;
};

}  // namespace bakery
