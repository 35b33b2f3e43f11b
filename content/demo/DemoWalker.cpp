#include "content/demo/DemoWalker.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/base/Rotations.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace content {

void DemoWalker::onUpdate(float dt) {
  if (points_.empty()) return;
  plat::Transform& t = transform();
  auto* animator = gameObject().getComponent<plat::Animator>();
  if (waiting_ > 0.0f) {
    waiting_ -= dt;
    if (animator) animator->setBool("Walk", false);
    return;
  }
  const glm::vec3 target = points_[next_];
  glm::vec3 to = target - t.position();
  to.y = 0.0f;
  const float dist = glm::length(to);
  if (dist < 0.05f) {
    next_ = (next_ + 1) % points_.size();
    waiting_ = pause_;
    return;
  }
  const glm::vec3 dir = to / dist;
  t.setPosition(t.position() + dir * std::min(speed_ * dt, dist));
  // Turn towards the heading, quickly but not in a snap.
  const glm::quat want = plat::math::lookRotation(dir);
  t.setRotation(glm::slerp(t.rotation(), want, std::min(1.0f, dt * 10.0f)));
  if (animator) animator->setBool("Walk", true);
}

}  // namespace content
