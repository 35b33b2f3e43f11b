#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Tweens;
}  // namespace plat

namespace bakery {

class CollectibleUIGrab;
class Dropable;
class Movers;

// A HUD counter's end point for rewards flying in from the world: each arrival pays, and the
// counter gives one short pulse.
class UICollector : public plat::Component {
 public:
  static constexpr float kCollectTime = 1.0f;
  static constexpr float kPulseTime = 0.025f;
  static constexpr float kPulseScale = 1.2f;

  UICollector();
  ~UICollector() override;

  bool pulseOnDelivery = true;
  // Where the items fly; this object when unset.
  plat::Weak<plat::GameObject> destination;

  // The listener of the reward signal calls this with the item (a Dropable; anything else is
  // ignored).
  void collect(plat::Component& item);
  void collect(Dropable& item);
  // Lands every running flight at once.
  void cancelCollect();

  int flights() const { return static_cast<int>(list_.size()); }
  bool pulsing() const { return pulsing_; }

  void onCreate() override;
  void onDisable() override;

 private:
  void pulse(CollectibleUIGrab& flight);

  Movers* movers_ = nullptr;
  plat::Tweens* tweens_ = nullptr;
  glm::vec3 normalSize_{1.0f};
  glm::vec3 bigSize_{1.0f};
  bool pulsing_ = false;
  std::vector<std::unique_ptr<CollectibleUIGrab>> list_;
};

}  // namespace bakery
