#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"

namespace content {

// Keeps the camera rig behind and above a target, looking down at it, easing after it.
class DemoCameraFollow : public plat::Component {
 public:
  explicit DemoCameraFollow(plat::GameObject* target, glm::vec3 offset = {0, 9, -7},
                            float pitch = 52.0f)
      : target_(target), offset_(offset), pitch_(pitch) {}
  void onStart() override { snap(); }
  void onLateUpdate(float dt) override;
  void snap();

 private:
  plat::Weak<plat::GameObject> target_;
  glm::vec3 offset_;
  float pitch_;
};

}  // namespace content
