#pragma once

#include "game/signals/Variable.h"
#include "platform/scene/Component.h"

namespace bakery {
class World;
}

namespace content {

// The debug page's "walk the ring": each press puts the baker on the next bought floor to the
// right, and once the last one is reached, walks back left to floor 0, as walking would (the
// world recycles and shifts its floors on the way).
class RingWalk : public plat::Component {
 public:
  // The run's world while one lives; set by the builder.
  const bakery::VariableRefSO<bakery::World>* world = nullptr;

  void step();
  int direction() const { return direction_; }

 private:
  int direction_ = 1;
};

}  // namespace content
