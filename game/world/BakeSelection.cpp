#include "game/world/BakeSelection.h"

#include "game/world/BakedGoodInfo.h"
#include "game/world/ProductListSO.h"
#include "platform/base/Format.h"

namespace bakery {

BakeSelection::BakeSelection(Links links, Cards cards)
    : PopupWindow(links),
      button01_(cards.button01),
      button02_(cards.button02),
      priceFormat_(std::move(cards.priceFormat)) {}

void BakeSelection::initialize(const ProductChoice& choice) {
  choice_ = choice;
  number_ = choice.number + 1;
  const std::string price = plat::format(priceFormat_, choice.number + 1);
  BakedGoodInfo* cards[2] = {button01_.get(), button02_.get()};
  for (int i = 0; i < 2; ++i) {
    const OvenProductSO* p =
        choice.products ? choice.products->at(choice.options[static_cast<size_t>(i)]) : nullptr;
    if (!cards[i] || !p) continue;
    plat::Weak<BakeSelection> self(this);
    cards[i]->initialize(
        *p,
        [self, i] {
          if (BakeSelection* w = self.get()) w->choose(i);
        },
        price);
  }
  show();
}

void BakeSelection::choose(int option) {
  if (chosen_ || closing() || option < 0 || option > 1) return;
  chosen_ = true;
  const int product = choice_.options[static_cast<size_t>(option)];
  if (choice_.choose) choice_.choose(product);
  hide();
  if (afterChoice) afterChoice(number_);
}

}  // namespace bakery
