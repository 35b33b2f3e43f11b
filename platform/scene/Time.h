#pragma once

#include <cstdint>

namespace plat {

// The clocks of the loop. Game time is scaled by timeScale; real time is not.
struct Time {
  float fixedDeltaTime = 0.02f;   // one physics step
  float maximumDeltaTime = 0.1f;  // a longer frame is clamped: at most 5 steps per frame
  float timeScale = 1.0f;

  float deltaTime = 0.0f;  // this frame's game time
  float unscaledDeltaTime = 0.0f;
  double time = 0.0;       // game seconds since start, advanced per frame
  double fixedTime = 0.0;  // game seconds of the steps done
  double realtimeSinceStartup = 0.0;
  uint64_t frameCount = 0;  // frames begun (the current one included)
  uint64_t stepCount = 0;   // fixed steps
  bool inFixedStep = false;
};

}  // namespace plat
