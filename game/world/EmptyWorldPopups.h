#pragma once

#include "game/world/IWorldPopups.h"

namespace bakery {

// Stands in until the windows exist: the product choice takes the first offer at once, so a
// bought floor still opens; there is no letter.
class EmptyWorldPopups final : public IWorldPopups {
 public:
  void openBakeSelection(const ProductChoice& choice) override {
    if (choice.choose) choice.choose(choice.options[0]);
  }
  void openLetter(int) override {}
};

}  // namespace bakery
