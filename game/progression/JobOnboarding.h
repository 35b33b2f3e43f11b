#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace bakery {

class IOnboardingSteps;

// The tutorial's steps around the first Big Order: on the order's floor they are all done at
// once; elsewhere the walk there is pointed at that floor.
class JobOnboarding : public plat::Component {
 public:
  static constexpr int kFirstStep = 19;
  static constexpr int kLastStep = 23;

  JobOnboarding(IOnboardingSteps& steps, std::function<int()> playerFloor)
      : steps_(steps), playerFloor_(std::move(playerFloor)) {}

  void firstJobUnlocked(float tile);

 private:
  IOnboardingSteps& steps_;
  std::function<int()> playerFloor_;
};

}  // namespace bakery
