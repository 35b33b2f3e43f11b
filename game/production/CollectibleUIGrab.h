#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/tick/IMove.h"
#include "platform/scene/Object.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
}  // namespace plat

namespace bakery {

class Dropable;
class Movers;

// One reward's flight to a HUD counter: on the HUD layer, eased toward where the target is
// now; on arrival the reward is credited and the item goes back to its pool.
class CollectibleUIGrab : public plat::Object, public IMove {
 public:
  using Finished = std::function<void(CollectibleUIGrab&)>;
  static constexpr int kHudLayer = 5;

  CollectibleUIGrab(Movers& movers, Dropable& item, plat::GameObject& target, float moveTime,
                    Finished finished);
  ~CollectibleUIGrab() override;
  CollectibleUIGrab(const CollectibleUIGrab&) = delete;
  CollectibleUIGrab& operator=(const CollectibleUIGrab&) = delete;

  void move(float deltaTime) override;
  // Lands it now: credit, pool, finished.
  void cancel() { finish(); }

  bool done() const { return done_; }
  Dropable* item() const { return item_.get(); }

 private:
  void finish();

  Movers& movers_;
  plat::Weak<Dropable> item_;
  plat::Weak<plat::GameObject> target_;
  float moveTime_;
  float time_ = 0.0f;
  int layer_ = 0;
  glm::vec3 startScale_{1.0f};
  glm::vec3 endScale_{1.0f};
  glm::vec3 pos_{0.0f};
  glm::quat rot_{1.0f, 0.0f, 0.0f, 0.0f};
  bool done_ = false;
  Finished finished_;
};

}  // namespace bakery
