#pragma once

#include "game/records/RecordFields.h"

namespace bakery {

// Progress of something bought with coins: a floor, a workers' hut, a pet shop.
class UnlockableStatus : public RecordOf<UnlockableStatus> {
 public:
  static constexpr const char* kTypeName = "UnlockableStatus";

  float payed = 0;
  bool unlocked = false;
  bool onboardingComplete = false;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("payed", s.payed, limits::kAmount);
    v("unlocked", s.unlocked);
    v("onboardingComplete", s.onboardingComplete);
  }
};

}  // namespace bakery
