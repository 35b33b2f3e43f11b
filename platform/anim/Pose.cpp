#include "platform/anim/Pose.h"

#include <algorithm>

namespace plat {

void blendPose(const Pose& a, const Pose& b, float t, Pose& out) {
  const size_t n = std::min(a.size(), b.size());
  out.resize(n);
  t = std::clamp(t, 0.0f, 1.0f);
  for (size_t i = 0; i < n; ++i) {
    out[i].position = glm::mix(a[i].position, b[i].position, t);
    out[i].rotation = glm::slerp(a[i].rotation, b[i].rotation, t);
    out[i].scale = glm::mix(a[i].scale, b[i].scale, t);
  }
}

}  // namespace plat
