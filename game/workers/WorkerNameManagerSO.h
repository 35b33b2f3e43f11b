#pragma once

#include <string>
#include <vector>

namespace bakery {

struct WorkerNameDetails {
  std::string name;
  std::string description;
};

// One floor's names, by hut slot (slots 0-3 are the workers; 4 the cashier, 5 the manager).
struct WorkerNamesSO {
  std::vector<WorkerNameDetails> value;
};

// The workers' names and descriptions: one set a floor, reused in a cycle.
class WorkerNameManagerSO {
 public:
  std::vector<WorkerNamesSO> names;

  // Empty details for a slot the set does not name.
  const WorkerNameDetails& details(int tile, int ix) const;
  const std::string& getName(int tile, int ix) const { return details(tile, ix).name; }
};

}  // namespace bakery
