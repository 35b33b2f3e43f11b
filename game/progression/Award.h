#pragma once

#include <string>

namespace bakery {

// One achievement: three levels, each an amount to reach and the gems it pays.
struct Award {
  std::string name;  // "{0}" is the amount of the current level
  int amount1 = 1;
  int amount2 = 1;
  int amount3 = 1;
  int reward1 = 0;
  int reward2 = 0;
  int reward3 = 0;
  bool startInOne = false;           // the count starts at 1
  bool grantAtFirstStartUp = false;  // a bronze goal to collect waits in a new game
  bool infinite = false;             // past gold the goal keeps growing
};

}  // namespace bakery
