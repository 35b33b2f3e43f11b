#include "platform/physics/PoseEpoch.h"

#include "platform/scene/GameObject.h"

namespace plat {

namespace {

uint64_t touch(GameObject& o) {
  Transform& t = o.transform();
  t.setLocalPosition(t.localPosition());
  return t.poseVersion();
}

}  // namespace

// The probes live outside the scene's object list: nothing ever sees them.
PoseEpoch::PoseEpoch(Scene& scene)
    : probe_(std::make_unique<GameObject>(scene, "pose epoch")),
      other_(std::make_unique<GameObject>(scene, "pose epoch check")) {
  const uint64_t a = touch(*probe_);
  touch(*other_);
  const uint64_t b = touch(*probe_);
  available_ = b >= a + 2;
}

PoseEpoch::~PoseEpoch() = default;

uint64_t PoseEpoch::mark() {
  return touch(*probe_);
}

bool PoseEpoch::unchangedSince(uint64_t m) {
  if (!available_) return false;
  // Only our own touch in between.
  return touch(*probe_) == m + 1;
}

}  // namespace plat
