#pragma once

#include <glm/vec3.hpp>

#include "game/pool/PoolItem.h"
#include "platform/scene/Weak.h"

namespace plat {
class ParticleSystem;
}

namespace bakery {

// A burst of gem-coloured confetti; back to its pool once it has played out.
class GemConfetii : public PoolItem {
 public:
  float lifeTime = 1.0f;
  plat::Weak<plat::ParticleSystem> particles;

  void play(const glm::vec3& pos);
  void onCreate() override;
};

}  // namespace bakery
