#pragma once

#include "platform/scene/Component.h"

namespace bakery {

class Movers;

// The tick dispatcher of a level: each fixed step it runs the run's Movers once with the step
// length. Place one in the main level; the movers and the step count outlive it, so the run's
// Movers must be offered to the scene before this component wakes.
class Move : public plat::Component {
 public:
  void onCreate() override;
  void onFixedUpdate(float dt) override;

 private:
  Movers* movers_ = nullptr;
};

}  // namespace bakery
