#include "game/world/HeightSign.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

void HeightSign::initialize() {
  const bool up = heightSignUp && heightSignUp->value;
  if (plat::RectTransform* l = line.get()) {
    glm::vec2 p = l->anchoredPosition();
    l->setAnchoredPosition({p.x, up ? -kLineOffset : kLineOffset});
  }
  if (plat::RectTransform* s = sign.get()) {
    glm::vec2 p = s->anchoredPosition();
    s->setAnchoredPosition({p.x, up ? -kSignOffset : kSignOffset});
  }
  if (plat::Label* d = descrip.get())
    d->setText(heightSignDescrip ? heightSignDescrip->value : std::string());
  hide();
}

void HeightSign::place(float x, float y, float z, int label) {
  transform().setPosition({x, y, z});
  if (plat::Label* h = height.get()) h->setText(std::to_string(label));
  gameObject().setActive(true);
}

void HeightSign::hide() {
  gameObject().setActive(false);
}

const std::string& HeightSign::text() const {
  static const std::string none;
  const plat::Label* h = height.get();
  return h ? h->text() : none;
}

}  // namespace bakery
