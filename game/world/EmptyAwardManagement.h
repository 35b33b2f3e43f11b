#pragma once

#include "game/world/IAwardManagement.h"

namespace bakery {

// Stands in until awards exist: counts nothing.
class EmptyAwardManagement final : public IAwardManagement {
 public:
  void initialize() override {}
  void tileUnlocked() override {}
  void reward(int, int) override {}
};

}  // namespace bakery
