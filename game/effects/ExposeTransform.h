#pragma once

#include "platform/scene/Component.h"

namespace bakery {

class VariableTransformSO;

// Publishes its object's transform in a shared variable when created, for those who need a
// place in the scene that nothing else publishes.
class ExposeTransform : public plat::Component {
 public:
  VariableTransformSO* trans = nullptr;

  void onCreate() override;
};

}  // namespace bakery
