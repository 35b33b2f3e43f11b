#pragma once

#include <cstdint>

#include "game/records/UnlockableStatus.h"

namespace bakery {

// The cookie monster's area on one floor and how far it has been fed.
class CookieMonsterStatus : public RecordOf<CookieMonsterStatus, UnlockableStatus> {
 public:
  static constexpr const char* kTypeName = "CookieMonsterStatus";

  std::int32_t age = 0;
  std::int32_t progress = 0;
  bool done = false;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    UnlockableStatus::fields(s, v);
    v("age", s.age, limits::kLevel);
    v("progress", s.progress, limits::kCount);
    v("done", s.done);
  }
};

}  // namespace bakery
