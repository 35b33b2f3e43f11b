#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "game/tick/IMove.h"
#include "platform/scene/Object.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

namespace bakery {

class Collectible;
class Movers;

// One pick-up flight: the item chases the stack's entrance, then curls over the middle point
// into its slot with two backward flips, shrinking to its carried size.
class CollectibleGrab : public plat::Object, public IMove {
 public:
  using Finished = std::function<void(CollectibleGrab&)>;

  // `parent` is the stack's container; the three points are in its local space.
  CollectibleGrab(Movers& movers, Collectible& item, plat::Transform& parent,
                  const glm::vec3& entryPoint, const glm::vec3& midPoint, const glm::vec3& endPoint,
                  float speed, Finished finished);
  ~CollectibleGrab() override;
  CollectibleGrab(const CollectibleGrab&) = delete;
  CollectibleGrab& operator=(const CollectibleGrab&) = delete;

  void move(float deltaTime) override;
  // Lands the item in its slot at once.
  void cancel() { finish(); }

  Collectible* collectedItem() const { return item_.get(); }
  float duration() const { return l2_; }
  float approachTime() const { return t1_; }

 private:
  void finish();

  Movers& movers_;
  plat::Weak<Collectible> item_;
  plat::Weak<plat::GameObject> parent_;
  glm::vec3 entryPoint_, midPoint_, endPoint_;
  glm::vec3 startScale_{1.0f};
  glm::vec3 endScale_{1.0f};
  bool setParent_ = true;
  bool done_ = false;
  float t1_ = 0.0f, t2_ = 0.0f, t3_ = 0.0f, l2_ = 0.0f;
  float time_ = 0.0f;
  Finished finished_;
};

}  // namespace bakery
