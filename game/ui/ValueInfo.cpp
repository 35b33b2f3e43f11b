#include "game/ui/ValueInfo.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace bakery {

ValueInfo::ValueInfo(plat::Graphic* title, plat::Label* value, plat::GameObject* itemContainer,
                     const VariableStringSO* coinCountIcon)
    : title_(title), value_(value), itemContainer_(itemContainer), coinCountIcon_(coinCountIcon) {}

void ValueInfo::initialize(const plat::Color& color, const std::string& val,
                           const plat::Template& itemTemplate) {
  if (plat::GameObject* old = infoItem_.get()) scene().destroy(*old);
  infoItem_.reset();
  if (plat::Graphic* t = title_.get()) t->setColor(color);
  if (plat::Label* v = value_.get())
    v->setText((coinCountIcon_ ? coinCountIcon_->value : "") + val);
  plat::GameObject* container = itemContainer_.get();
  if (itemTemplate.valid())
    infoItem_.reset(
        &scene().instantiate(itemTemplate, container ? &container->transform() : nullptr));
}

}  // namespace bakery
