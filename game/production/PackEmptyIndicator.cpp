#include "game/production/PackEmptyIndicator.h"

namespace bakery {

void PackEmptyIndicator::empty() {
  if (packIsEmpty_) packIsEmpty_->value = true;
}

void PackEmptyIndicator::itemPicked() {
  if (packIsEmpty_) packIsEmpty_->value = false;
}

}  // namespace bakery
