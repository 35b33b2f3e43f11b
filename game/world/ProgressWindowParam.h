#pragma once

namespace bakery {

// What the unlocked-step window is opened with.
struct ProgressWindowParam {
  int tile = 0;
  int elememt = 0;  // the step index
};

}  // namespace bakery
