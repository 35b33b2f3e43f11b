#pragma once

#include "platform/scene/Component.h"

namespace bakery {

// Destroys its object `lifeTime` seconds after it was created: one-shot effects clean up after
// themselves.
class VanishOnTime : public plat::Component {
 public:
  float lifeTime = 2.0f;

  void onCreate() override;
};

}  // namespace bakery
