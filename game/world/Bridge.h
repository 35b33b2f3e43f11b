#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Collider;
class GameObject;
class Tweens;
}  // namespace plat

namespace bakery {

template <class T>
class Variable;

// The walkway between two floors. Bought, it rises out of the sea block by block, and only
// carries the player once the last block is up.
class Bridge : public plat::Component {
 public:
  static constexpr float kUnderWater = -0.05f;
  static constexpr float kEmergeTime = 0.5f;
  static constexpr float kDelayIncrement = 0.15f;
  static constexpr float kRiseSeconds = 0.2f;
  static constexpr float kFlashSeconds = 0.2f;
  static constexpr const char* kEnableCall = "Enable";

  std::vector<plat::Weak<plat::GameObject>> blocks;
  plat::Weak<plat::Collider> collider;
  const Variable<float>* seaHeight = nullptr;

  // Seconds from a build to the collider coming on.
  float colliderDelay() const;
  void build();
  void show(bool enable);
  void relocateX(float x);
  void enable();

  void onCreate() override;

 private:
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
};

}  // namespace bakery
