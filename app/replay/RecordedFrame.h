#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace app {

// One frame of a recorded run: the inputs taken before it, then the wall time it was given.
struct RecordedFrame {
  std::vector<plat::InputEvent> events;
  double seconds = 0.0;
};

}  // namespace app
