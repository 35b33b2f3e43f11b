#pragma once

namespace bakery {

// Told the unit's level whenever it changes (the carry stack grows with it).
class IUpgrade {
 public:
  virtual ~IUpgrade() = default;
  virtual void upgrade(int level) = 0;
};

}  // namespace bakery
