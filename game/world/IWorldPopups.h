#pragma once

#include "game/world/ProductChoice.h"

namespace bakery {

// The windows the world opens through the popup manager.
class IWorldPopups {
 public:
  virtual ~IWorldPopups() = default;
  virtual void openBakeSelection(const ProductChoice& choice) = 0;
  // Grandma's letter of day `index` (0-based).
  virtual void openLetter(int index) = 0;
};

}  // namespace bakery
