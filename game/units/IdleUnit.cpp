#include "game/units/IdleUnit.h"

#include "game/units/AIUI.h"
#include "platform/anim/Animator.h"

namespace bakery {

void IdleUnit::setName(const std::string& /*name*/) {
  if (AIUI* tag = ui.get()) tag->initialize(kUnitName);
}

void IdleUnit::onStart() {
  if (plat::Animator* a = animator.get()) a->play(kIdleAnimation);
}

}  // namespace bakery
