#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace bakery {

// Shares a scene object, or a template to build objects from (whichever the writer set).
class VariableObjectSO : public plat::Object {
 public:
  plat::Weak<plat::GameObject> value;
  plat::Template prefab;
};

}  // namespace bakery
