#include "game/ui/Disabler.h"

#include "platform/scene/GameObject.h"

namespace bakery {

void Disabler::popupStatusChanged(bool active) {
  if (focusingCamera_ && focusingCamera_->value) return;
  if (plat::GameObject* s = screen_.get()) s->setActive(active);
}

void Disabler::hide() {
  if (plat::GameObject* s = screen_.get()) s->setActive(false);
}

}  // namespace bakery
