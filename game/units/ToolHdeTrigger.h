#pragma once

#include "platform/scene/Component.h"

namespace bakery {

// A volume where the player puts the work tool away (the register, the office).
class ToolHdeTrigger : public plat::Component {
 public:
  void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace bakery
