#pragma once

#include <vector>

#include "game/records/RecordFields.h"

namespace bakery {

// Tutorial steps done, by step number.
class OnboardingStatus : public RecordOf<OnboardingStatus> {
 public:
  static constexpr const char* kTypeName = "OnboardingStatus";

  std::vector<bool> completed;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("completed", s.completed);
  }
};

}  // namespace bakery
