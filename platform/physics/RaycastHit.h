#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace plat {

class Collider;

// Layer masks: bit n stands for layer n.
constexpr uint32_t kAllLayers = 0xffffffffu;
constexpr uint32_t layerBit(int layer) {
  return 1u << static_cast<uint32_t>(layer & 31);
}

// Whether a query sees trigger colliders. Solid geometry is what probes look for, so the
// default leaves triggers out.
enum class QueryTriggers { kIgnore, kCollide };

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace plat
