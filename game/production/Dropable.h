#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "game/pool/PoolItem.h"
#include "game/production/ItemPayload.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Weak.h"

namespace plat {
class Collider;
class MeshRenderer;
class Rigidbody;
class Tweens;
}  // namespace plat

namespace bakery {

// A pooled thing that can be laid down, carried and dropped: a good, a cash pile, a gem.
class Dropable : public PoolItem {
 public:
  // The tag: for goods the making floor's number + 1, for cash piles the coins one unit is worth.
  int value = 0;
  float normalScale = 1.0f;
  float collectScale = 1.0f;
  float dropScale = 1.0f;
  float uiCollectScale = 1.0f;
  float spawnYAngle = 0.0f;
  plat::Weak<plat::Collider> collider;
  plat::Weak<plat::MeshRenderer> renderer;
  plat::Weak<plat::Rigidbody> body;
  // Per-use payload of a good: its pan slot, the jar it flies to, its sale.
  ItemPayload param;
  // Run by the item's type policy: once when a stack takes it in (a gem pops out of a good),
  // or in place of a pick-up (a reward flown to the HUD).
  std::function<void(Dropable&)> typeProcessComplete;

  // Re-parents and places it locally; `align` also clears its local rotation.
  virtual void setPosition(plat::Transform* parent, const glm::vec3& pos, bool align);
  virtual void spawnRotation();
  virtual void setPosition(const glm::vec3& pos);
  virtual void setWorldPosition(plat::Transform* parent, const glm::vec3& pos, bool align);
  virtual void setWorldPosition(const glm::vec3& pos);

  void setNormalSize(float percent);
  void scaleGrab();
  void scaleDrop();
  void scaleDropOverride(float factor);
  void scaleUICollect();
  void scaleZero();
  void scaleOne();
  // Shrinks away over 0.2 s and goes back to its pool.
  void vanish();
  // Grows in from nothing over 0.2 s, then falls and collides again.
  void popIn();
  void disablePhysics();
  void enablePhysics();
  // Touches things as a trigger for one frame before it turns solid, so it never lands inside.
  void enablePhysicsDelayed();
  void accelerateDown();

  bool continuousDetection() const { return continuos_; }

  void onCreate() override;
  void onDisable() override;

 protected:
  // Null only before the item is created.
  plat::Tweens* tweens() const { return tweens_; }

 private:
  plat::Routine restoreRigidbody();

  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  bool continuos_ = false;
};

}  // namespace bakery
