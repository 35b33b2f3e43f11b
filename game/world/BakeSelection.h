#pragma once

#include <functional>
#include <string>

#include "game/ui/PopupWindow.h"
#include "game/world/ProductChoice.h"

namespace bakery {

class BakedGoodInfo;

// The window a bought floor opens: two products to pick from. Picking one stores it in the
// floor's record and completes the floor's unlock; the window then closes.
class BakeSelection : public PopupWindow {
 public:
  struct Cards {
    BakedGoodInfo* button01 = nullptr;
    BakedGoodInfo* button02 = nullptr;
    std::string priceFormat = "{0}";  // {0}: the coins each good fetches (floor number + 1)
  };

  BakeSelection(Links links, Cards cards);

  // Fills both cards from `choice` and shows the window.
  void initialize(const ProductChoice& choice);
  // Option 0 or 1. Only the first pick of a window counts: a second tap during the close, or on
  // the other card, does nothing.
  void choose(int option);

  // After the pick, with the shown floor number (number + 1): the place for the rating prompt
  // or an advert.
  std::function<void(int shownNumber)> afterChoice;

  int number() const { return number_; }
  const ProductChoice& choice() const { return choice_; }
  bool chosen() const { return chosen_; }

 private:
  plat::Weak<BakedGoodInfo> button01_, button02_;
  std::string priceFormat_;
  ProductChoice choice_;
  int number_ = 0;
  bool chosen_ = false;
};

}  // namespace bakery
