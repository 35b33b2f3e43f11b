#pragma once

namespace bakery {

// The carry stack as its unit sees it. The stack itself lives with the goods; the unit only
// switches it off in the air, asks whether it is full and grows it with upgrades.
class ICarryStack {
 public:
  virtual ~ICarryStack() = default;
  virtual void setStackEnabled(bool enabled) = 0;
  virtual bool stackEnabled() const = 0;
  virtual bool isFull() const = 0;
  // Goods carried now.
  virtual int itemCount() const = 0;
  virtual int capacity() const = 0;
  virtual void hardUpgrade(int capacityBoost) = 0;
};

}  // namespace bakery
