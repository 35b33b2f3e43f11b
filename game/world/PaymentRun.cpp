#include "game/world/PaymentRun.h"

#include <algorithm>
#include <cmath>

namespace bakery {

bool PaymentRun::begin(float cost, float payed, float inHand) {
  if (spending_ || inHand <= 0.0f) return false;
  cost_ = cost;
  payed_ = payed;
  time_ = 0.0f;
  spent_ = 0.0f;
  debt_ = std::ceil(cost - payed);
  spending_ = true;
  return true;
}

bool PaymentRun::step(float deltaTime, const Spend& spend) {
  if (!spending_) return false;
  time_ = std::min(time_ + deltaTime, kSeconds);
  float amount = std::floor(debt_ * time_ - std::floor(spent_));
  if (amount < 1.0f) {
    // Nothing due yet. Small debts wait for their coin instead of being forgiven at once; the
    // end of the second ends the run whatever is left.
    if (time_ >= kSeconds) spending_ = false;
    return spending_;
  }
  amount = std::min(amount, cost_ - payed_);
  const float taken = spend ? spend(amount) : 0.0f;
  payed_ += taken;
  spent_ = debt_ - (cost_ - payed_);
  if (debt_ - spent_ < 1.0f) {
    payed_ = cost_;
    spent_ = debt_;
  }
  if (taken == 0.0f || spent_ == debt_ || time_ >= kSeconds) spending_ = false;
  return spending_;
}

}  // namespace bakery
