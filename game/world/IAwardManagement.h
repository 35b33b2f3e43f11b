#pragma once

namespace bakery {

// The award manager as the world meets it.
class IAwardManagement {
 public:
  virtual ~IAwardManagement() = default;
  virtual void initialize() = 0;
  virtual void tileUnlocked() = 0;
  // Award `award` advances by `amount`.
  virtual void reward(int award, int amount) = 0;
};

}  // namespace bakery
