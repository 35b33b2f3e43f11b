#pragma once

namespace bakery {

// A loose thing a jump pad can lift: it stops falling and rolling first.
class IFreeze {
 public:
  virtual ~IFreeze() = default;
  virtual void freeze() = 0;
};

}  // namespace bakery
