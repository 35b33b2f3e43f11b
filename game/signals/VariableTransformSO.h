#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Weak.h"

namespace bakery {

// Shares a transform. A transform lives and dies with its object, so the object is what is held.
class VariableTransformSO : public plat::Object {
 public:
  plat::Transform* value() const {
    plat::GameObject* o = owner_.get();
    return o ? &o->transform() : nullptr;
  }
  void setValue(plat::Transform* t) { owner_.reset(t ? &t->gameObject() : nullptr); }

 private:
  plat::Weak<plat::GameObject> owner_;
};

}  // namespace bakery
