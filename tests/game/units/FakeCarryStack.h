#pragma once

#include "game/units/ICarryStack.h"
#include "platform/scene/Component.h"

namespace bakery::testing {

// A carry stack that only remembers what the unit told it.
class FakeCarryStack : public plat::Component, public ICarryStack {
 public:
  void setStackEnabled(bool enabled) override { enabled_ = enabled; }
  bool stackEnabled() const override { return enabled_; }
  bool isFull() const override { return full; }
  int itemCount() const override { return items; }
  int capacity() const override { return baseCapacity + boost; }
  void hardUpgrade(int capacityBoost) override { boost = capacityBoost; }

  bool full = false;
  int items = 0;
  int baseCapacity = 4;
  int boost = 0;

 private:
  bool enabled_ = true;
};

}  // namespace bakery::testing
