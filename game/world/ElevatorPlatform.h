#pragma once

#include "game/pool/PoolItem.h"
#include "game/units/IElevatorPlatform.h"

namespace plat {
class Tweens;
}

namespace bakery {

// The floor an elevator's rider stands on: it grows in under the rider and shrinks away when
// the ride ends, then goes back to its pool.
class ElevatorPlatform : public PoolItem, public IElevatorPlatform {
 public:
  static constexpr float kScaleTime = 0.2f;

  void assign(plat::Transform& rider) override;
  void release();

  void onCreate() override;
  void onDisable() override;

 private:
  plat::Tweens* tweens_ = nullptr;
};

}  // namespace bakery
