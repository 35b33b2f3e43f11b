#pragma once

#include <vector>

#include "game/tick/IMove.h"
#include "platform/base/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
}

namespace bakery {

class Movers;

class Collectible;
class Collector;

// The carried tower sways as its unit walks: each item keeps some of its last motion, higher
// items more (by `strength` over the tower's height), and is pulled back toward the centre line.
class JellyTower : public plat::Component, public IMove {
 public:
  float intensity = 0.5f;
  float damping = 0.25f;
  plat::Curve strength = plat::Curve::linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
  plat::Weak<Collector> collector;
  plat::Weak<plat::GameObject> center;

  void move(float deltaTime) override;
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  Movers* movers_ = nullptr;  // fetched at creation
  std::vector<Collectible*> items_;
  std::vector<float> heights_;
};

}  // namespace bakery
