#pragma once

#include "platform/scene/Component.h"

namespace plat {
class Tweens;
}

namespace bakery {

// A piece that shrinks away: it ignores contacts for its first 0.1 s, shrinks at its first
// contact after that, and at 0.25 s anyway; shrinking takes 0.5 s (ease-in-quad), then the
// object is destroyed unless `dontDestroy`. So it is gone about 0.75 s after it appears. When
// both shrinks run, the first to finish destroys the object and the other one ends with it.
class VanishOnCollision : public plat::Component {
 public:
  static constexpr float kActivationTime = 0.1f;
  static constexpr float kShrinkTime = 0.25f;
  static constexpr float kVanishTime = 0.5f;

  bool dontDestroy = false;

  bool active() const { return active_; }
  void shrink();

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onCollisionEnter(plat::Collision& contact) override;

 private:
  plat::Tweens* tweens_ = nullptr;
  bool active_ = false;
};

}  // namespace bakery
