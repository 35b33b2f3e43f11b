#pragma once

#include <vector>

#include "app/sim/RunRow.h"

namespace plat {
class Scene;
}

namespace app {

// Watches a running game from outside, one look after every fixed step: the currencies, the
// floors bought and the pans baked, what was spent and what came in over the last game minute.
class GameProbe {
 public:
  GameProbe(plat::Scene& scene, int stepsPerMinute);

  // Call after every fixed step. True when something was bought in it.
  bool afterStep();
  // Where the game stands now, as a row of the given kind.
  RunRow row(const char* event) const;

 private:
  int floorsUnlocked() const;
  int pans() const;

  plat::Scene& scene_;
  std::vector<double> earningsRing_;  // total earnings after each of the last minute's steps
  size_t ringAt_ = 0;
  double coins_ = 0.0;
  double earnings_ = 0.0;
  double spending_ = 0.0;
  int floors_ = 0;
  bool seen_ = false;
};

}  // namespace app
