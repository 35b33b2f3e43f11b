#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace bakery {

// Spins its object about its own axes by `speed` (degrees per second) times each frame's time.
// Only seen: with nothing drawn it switches itself off when created.
class Rotor : public plat::Component {
 public:
  glm::vec3 speed{0.0f, 90.0f, 0.0f};

  void onCreate() override;
  void onUpdate(float dt) override;
};

}  // namespace bakery
