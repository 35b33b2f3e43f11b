#pragma once

namespace bakery {

// The cookie monster's ages as the world feeds a floor's monster off screen.
class ICookieMonsterAges {
 public:
  virtual ~ICookieMonsterAges() = default;
  virtual int count() const = 0;
  // Goods that complete age `age`; past the end, those of the last age.
  virtual int cookies(int age) const = 0;
};

}  // namespace bakery
