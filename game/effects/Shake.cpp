#include "game/effects/Shake.h"

#include <cmath>

#include "game/tick/Movers.h"
#include "platform/base/Random.h"
#include "platform/base/Rotations.h"
#include "platform/base/Vectors.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

namespace bakery {

void Shake::onCreate() {
  movers_ = &need<Movers>();
  drawn_ = !need<plat::Renderer>().headless();
  const plat::Transform& t = transform();
  position_ = t.localPosition();
  rotation_ = t.rotation();
  forward_ = t.forward();
}

void Shake::onEnable() {
  if (drawn_) movers_->registerMover(*this);
}

void Shake::onDisable() {
  movers_->unregisterMover(*this);
  // Put away mid-shake: it rests where it belongs, and starts over when it comes back.
  if (shake_) restore();
  shake_ = false;
  time_ = 0.0f;
}

void Shake::move(float deltaTime) {
  time_ += deltaTime;
  if (!shake_) {
    if (time_ < interval) return;
    time_ = 0.0f;
    shake_ = true;
  }
  if (time_ >= duration) {
    time_ = 0.0f;
    shake_ = false;
    restore();
    return;
  }
  const float a = strength.evaluate(time_ / duration) * intensity;
  if (polar)
    transform().setRotation(tilt(forward_, random_.insideUnitCircle(), a, poleDistance));
  else
    transform().setLocalPosition(jolt(position_, random_.insideUnitSphere(), a));
}

glm::vec3 Shake::jolt(const glm::vec3& base, const glm::vec3& pointInSphere, float a) {
  const glm::vec3 d = plat::math::normalizeSafe(pointInSphere);
  // Up only: a shaken thing never sinks into what it stands on.
  return base + glm::vec3(d.x * a, std::abs(d.y * a), d.z * a);
}

glm::quat Shake::tilt(const glm::vec3& forward, const glm::vec2& pointInCircle, float a,
                      float poleDistance) {
  const glm::vec2 e = plat::math::normalizeSafe(pointInCircle);
  return plat::math::lookRotation(forward, {e.x * a, poleDistance, e.y * a});
}

void Shake::restore() {
  if (polar)
    transform().setRotation(rotation_);
  else
    transform().setLocalPosition(position_);
}

}  // namespace bakery
