#pragma once

#include "platform/scene/Component.h"

namespace bakery {

// A jump pad: units that step on it jump; loose goods that land on it are lifted by gemJump.
class JumpTrigger : public plat::Component {
 public:
  float gemJump = 0.5f;

  void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace bakery
