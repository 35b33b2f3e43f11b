#pragma once

#include "platform/base/Color.h"

namespace bakery {

// The two looks of a Big Orders entry: still being scooped, or done and ready to collect.
struct JobColors {
  plat::Color incompleteTitle;
  plat::Color incompleteBorder;
  plat::Color incompleteBackground;
  plat::Color completeTitle;
  plat::Color completeBorder;
  plat::Color completeBackground;
  plat::Color incompleteText;  // the reward value, in both looks
};

}  // namespace bakery
