#include "game/ui/BigToggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace bakery {

void BigToggle::initialize(bool isOn) {
  if (plat::UiImage* i = icon.get(); i && icons) i->setSprite(&icons->sprite(sprite));
  if (plat::Label* t = title.get()) t->setText(text);
  toggle(isOn);
}

void BigToggle::toggle(bool isOn) {
  isOn_ = isOn;
  if (plat::UiImage* i = icon.get()) i->setColor(isOn ? onColor : offColor);
  if (plat::Graphic* b = iconBkgd.get()) b->setColor(isOn ? onColorBkgd : offColorBkgd);
  if (plat::Label* s = state.get()) s->setText(isOn ? onText : offText);
}

}  // namespace bakery
