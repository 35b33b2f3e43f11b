#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace content {

// Walks its character round a loop of points on the ground, turning smoothly towards the next
// one, with the animator's "Walk" held while it moves. Pauses at each point for `pause` seconds.
class DemoWalker : public plat::Component {
 public:
  DemoWalker(std::vector<glm::vec3> points, float speed = 1.6f, float pause = 0.0f)
      : points_(std::move(points)), speed_(speed), pause_(pause) {}
  void onUpdate(float dt) override;

 private:
  std::vector<glm::vec3> points_;
  float speed_;
  float pause_;
  size_t next_ = 0;
  float waiting_ = 0.0f;
};

}  // namespace content
