#pragma once

namespace plat {
class Random;
}

namespace bakery {

// What every worker's trip timing shares. Worker management sets the speeds when it loads, the
// world the gem chance when it is created; the owner of the worker list keeps one and hands it
// to the trip operations.
struct AIShared {
  float minSpeed = 2.0f;        // walking speed of a level-1 worker
  float minClimbSpeed = 2.0f;   // climbing speed of a level-1 worker
  int speedIncrement = 2;       // speed bonus in percent per level above 1
  float gemProbability = 0.0f;  // chance per good carried that a trip finds a gem
  // Draws the trip timers; unset, they start at 0.
  plat::Random* random = nullptr;
};

}  // namespace bakery
