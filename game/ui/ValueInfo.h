#pragma once

#include <string>

#include "game/signals/Variable.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Graphic;
class Label;
}  // namespace plat

namespace bakery {

// A small board: a coloured title, the coin icon and a value, and a model of what it is about.
class ValueInfo : public plat::Component {
 public:
  ValueInfo(plat::Graphic* title, plat::Label* value, plat::GameObject* itemContainer,
            const VariableStringSO* coinCountIcon);

  void initialize(const plat::Color& color, const std::string& val,
                  const plat::Template& itemTemplate);
  plat::GameObject* infoItem() const { return infoItem_.get(); }

 private:
  plat::Weak<plat::Graphic> title_;
  plat::Weak<plat::Label> value_;
  plat::Weak<plat::GameObject> itemContainer_;
  const VariableStringSO* coinCountIcon_;
  plat::Weak<plat::GameObject> infoItem_;
};

}  // namespace bakery
