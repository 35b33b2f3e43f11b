#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/tick/IMove.h"
#include "platform/base/Curve.h"
#include "platform/base/Random.h"
#include "platform/scene/Component.h"

namespace bakery {

class Movers;

// Rests for `interval`, then shakes for `duration` with an amplitude of `strength` over the
// shake's course times `intensity`, then settles back exactly where it was. Position mode jolts
// the local position (never below its base height); polar mode tilts the world rotation about
// the base forward, with `poleDistance` keeping the tilt small. The base pose is taken once,
// when created. Only seen: with nothing drawn it does no work at all, and it rolls its own
// random numbers, so a run plays the same whether it is drawn or not.
class Shake : public plat::Component, public IMove {
 public:
  plat::Curve strength = plat::Curve::linear({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  bool polar = false;
  float poleDistance = 1.0f;
  float duration = 0.2f;
  float interval = 2.0f;
  float intensity = 0.3f;

  // One step of each mode for a random point and an amplitude: zero-safe, so a point at the
  // centre gives no jolt or tilt, never a NaN pose.
  static glm::vec3 jolt(const glm::vec3& base, const glm::vec3& pointInSphere, float a);
  static glm::quat tilt(const glm::vec3& forward, const glm::vec2& pointInCircle, float a,
                        float poleDistance);

  bool shaking() const { return shake_; }
  const glm::vec3& basePosition() const { return position_; }
  const glm::quat& baseRotation() const { return rotation_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void move(float deltaTime) override;

 private:
  void restore();

  Movers* movers_ = nullptr;
  plat::Random random_{0x5EED};
  bool drawn_ = true;
  glm::vec3 position_{0.0f};
  glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 forward_{0.0f, 0.0f, 1.0f};
  float time_ = 0.0f;
  bool shake_ = false;
};

}  // namespace bakery
