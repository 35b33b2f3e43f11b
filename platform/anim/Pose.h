#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

// How far one bone is from its rest pose: moved by `position`, turned by `rotation` (after
// its rest rotation), scaled by `scale`.
struct BonePose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// One BonePose for each bone of a controller's bone list, in its order.
using Pose = std::vector<BonePose>;

// a towards b by t (0 gives a, 1 gives b).
void blendPose(const Pose& a, const Pose& b, float t, Pose& out);

}  // namespace plat
