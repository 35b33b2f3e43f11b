#pragma once

#include <array>
#include <functional>

namespace bakery {

class BakeryTileStatus;
class ProductListSO;

// A bought floor asks the player to pick its product from two.
struct ProductChoice {
  const ProductListSO* products = nullptr;
  std::array<int, 2> options{0, 0};
  BakeryTileStatus* record = nullptr;
  int number = 0;
  // Stores the chosen index and completes the floor's unlock.
  std::function<void(int product)> choose;
};

}  // namespace bakery
