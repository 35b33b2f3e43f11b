#include "game/units/JoyStickListener.h"

#include <string>

#include "game/debug/Log.h"
#include "game/units/JoyStickSO.h"
#include "platform/scene/GameObject.h"

namespace bakery {
namespace {

template <class Action>
typename Action::Callable bindAction(const Action& a, plat::Component& owner, const char* what) {
  if (!a.isSet()) return {};
  std::string error;
  auto fn = a.resolve(error);
  if (!fn)
    Log::reportIn(owner.scene(), "joystick listener on '" + owner.gameObject().name() +
                                     "' cannot call " + a.describe() + " for " + what + ": " +
                                     error);
  return fn;
}

}  // namespace

JoyStickListener::JoyStickListener(JoyStickSO& joyStick, GameAction<> touchOn,
                                   GameAction<> touchOff, GameAction<glm::vec2> touchMove)
    : joyStick_(joyStick),
      touchOn_(std::move(touchOn)),
      touchOff_(std::move(touchOff)),
      touchMove_(std::move(touchMove)) {}

JoyStickListener::~JoyStickListener() {
  if (registered_)
    if (JoyStickSO* j = joyStick_.get()) j->unregisterListener(*this);
}

void JoyStickListener::onEnable() {
  onTouchOn_ = bindAction(touchOn_, *this, "touch on");
  onTouchOff_ = bindAction(touchOff_, *this, "touch off");
  onTouchMove_ = bindAction(touchMove_, *this, "touch move");
  if (JoyStickSO* j = joyStick_.get()) {
    j->registerListener(*this);
    registered_ = true;
  }
}

void JoyStickListener::onDisable() {
  if (registered_)
    if (JoyStickSO* j = joyStick_.get()) j->unregisterListener(*this);
  registered_ = false;
}

}  // namespace bakery
