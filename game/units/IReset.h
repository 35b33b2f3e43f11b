#pragma once

namespace bakery {

// Told when its unit is reset to a plain standing state.
class IReset {
 public:
  virtual ~IReset() = default;
  virtual void reset() = 0;
};

}  // namespace bakery
