#pragma once

namespace bakery {

// The tutorial's steps as other systems move them on: marking steps done, and pointing the
// go-to-point steps at a floor.
class IOnboardingSteps {
 public:
  virtual ~IOnboardingSteps() = default;
  virtual void markAsCompleted(int from, int to) = 0;
  virtual void setTile(int from, int to, int tile) = 0;
};

// Stands in until the tutorial exists: there are no steps to move.
class NoOnboardingSteps final : public IOnboardingSteps {
 public:
  void markAsCompleted(int, int) override {}
  void setTile(int, int, int) override {}
};

}  // namespace bakery
