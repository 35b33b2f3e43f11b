#pragma once

#include <vector>

#include "game/world/ProgressStep.h"
#include "platform/scene/Object.h"

namespace bakery {

// The steps of a floor, in order: golden pans, cashier, office, portal.
class ProgressStepListSO : public plat::Object {
 public:
  static constexpr int kGoldenPans = 0;
  static constexpr int kCashier = 1;
  static constexpr int kOffice = 2;
  static constexpr int kPortal = 3;

  std::vector<ProgressStep> list;
};

}  // namespace bakery
