/*
 * Marks tutorial steps done by comparing the order's floor, cut to an int, with the player's;
 * without a playerFloor_ callback the player counts as on floor 0.
 */
#include "game/progression/JobOnboarding.h"

#include "game/progression/IOnboardingSteps.h"

namespace bakery {

void JobOnboarding::firstJobUnlocked(float tile) {
  const int floor = static_cast<int>(tile);
  const int on = playerFloor_ ? playerFloor_() : 0;
  if (on != floor) {
    steps_.setTile(kFirstStep + 1, kLastStep, floor);
    steps_.markAsCompleted(kFirstStep, kFirstStep);
  } else {
    steps_.markAsCompleted(kFirstStep, kLastStep);
  }
}

}  // namespace bakery
