#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace plat {

void AnimationClip::sample(float seconds, Pose& pose) const {
  for (auto& b : pose) b = BonePose{};
  if (!sampler_) return;
  float t = std::max(seconds, 0.0f);
  t = loop_ ? std::fmod(t, length_) : std::min(t, length_);
  sampler_(t, pose);
}

}  // namespace plat
