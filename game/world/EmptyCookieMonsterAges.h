#pragma once

#include "game/world/ICookieMonsterAges.h"

namespace bakery {

// Stands in until the cookie monster exists: a monster with no ages eats nothing.
class EmptyCookieMonsterAges final : public ICookieMonsterAges {
 public:
  int count() const override { return 0; }
  int cookies(int) const override { return 0; }
};

}  // namespace bakery
