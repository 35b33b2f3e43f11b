#pragma once

#include <string>

namespace bakery {

enum class RateRewardType { Cash = 0, Gems = 1 };

// One of grandma's letters: its two paragraphs and the gift it brings.
struct RateParams {
  std::string textBlock1;
  std::string textBlock2;
  RateRewardType rewardType = RateRewardType::Cash;
  int rewardAmount = 0;
};

}  // namespace bakery
