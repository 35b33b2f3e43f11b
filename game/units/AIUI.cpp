#include "game/units/AIUI.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace bakery {

void AIUI::initialize(const std::string& name) {
  name_ = name;
  if (plat::Label* l = unitName.get()) l->setText(name);
}

void AIUI::show(bool sw) {
  gameObject().setActive(sw);
}

bool AIUI::shown() const {
  return gameObject().activeSelf();
}

}  // namespace bakery
