#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/production/DeliverDropable.h"
#include "game/tick/IMove.h"
#include "platform/scene/Object.h"
#include "platform/scene/Weak.h"

namespace plat {
class Transform;
}

namespace bakery {

class Dropable;
class Movers;

// One drop flight: a high arc to the station with three forward flips, turning to the item's
// resting yaw and growing to its dropped size, then the station takes it.
class CollectibleDrop : public plat::Object, public IMove {
 public:
  static constexpr float kArcTop = 3.0f;
  using Finished = std::function<void(CollectibleDrop&)>;

  // `ovrscale` > 0 replaces the item's dropped size.
  CollectibleDrop(Movers& movers, Dropable& item, plat::Transform* parent,
                  const glm::vec3& destination, float duration, DeliverDropable deliver,
                  Finished finished, float ovrscale = 0.0f);
  ~CollectibleDrop() override;
  CollectibleDrop(const CollectibleDrop&) = delete;
  CollectibleDrop& operator=(const CollectibleDrop&) = delete;

  void move(float deltaTime) override;
  // Lands the item at its destination at once and still delivers it as a flight.
  void cancel() { finish(); }
  // The world's origin moved along x: the arc moves with it.
  void worldMoved(float distance);

  Dropable* item() const { return item_.get(); }
  const glm::vec3& start() const { return p1_; }
  const glm::vec3& destination() const { return p2_; }
  const glm::vec3& top() const { return top_; }
  float duration() const { return time_; }

 private:
  void finish();

  Movers& movers_;
  plat::Weak<Dropable> item_;
  glm::vec3 p1_, p2_, top_;
  glm::vec3 startScale_{1.0f}, endScale_{1.0f};
  glm::quat orot_{1, 0, 0, 0};
  float time_ = 0.0f;
  float yAngle_ = 0.0f;
  float tm_ = 0.0f;
  bool done_ = false;
  DeliverDropable deliver_;
  Finished finished_;
};

}  // namespace bakery
