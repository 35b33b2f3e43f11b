#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace bakery {

// What a price tag shows: the currency, the remaining price, the paid fill and the lock view.
// The content draws it; the tag only tells it what to show.
class PriceTagView : public plat::Component {
 public:
  virtual void showIcon(const std::string& iconText) = 0;
  virtual void showPrice(const std::string& priceText) = 0;
  virtual void showFill(float fill) = 0;
  // With a message: the lock view instead of the price view; empty: the price view again.
  virtual void showLock(const std::string& message) = 0;
};

}  // namespace bakery
