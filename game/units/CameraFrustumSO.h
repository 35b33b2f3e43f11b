#pragma once

#include <array>

#include "platform/base/Bounds.h"
#include "platform/base/Frustum.h"
#include "platform/base/Plane.h"
#include "platform/scene/Object.h"

namespace bakery {

// The world camera's view volume as of its last move, so walkers can tell whether they are on
// screen without knowing the camera.
class CameraFrustumSO : public plat::Object {
 public:
  const std::array<plat::Plane, 6>& planes() const { return frustum_.planes(); }
  const plat::Frustum& frustum() const { return frustum_; }
  void setFrustum(const plat::Frustum& f) {
    frustum_ = f;
    valid_ = true;
  }
  // Before the camera's first move everything counts as visible.
  bool intersects(const plat::Bounds& box) const { return !valid_ || frustum_.intersects(box); }

 private:
  plat::Frustum frustum_;
  bool valid_ = false;
};

}  // namespace bakery
