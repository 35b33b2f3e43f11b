#include "game/workers/WorkerNameManagerSO.h"

namespace bakery {

const WorkerNameDetails& WorkerNameManagerSO::details(int tile, int ix) const {
  static const WorkerNameDetails kNone;
  const int sets = static_cast<int>(names.size());
  if (sets == 0 || tile < 0 || ix < 0) return kNone;
  const WorkerNamesSO& set = names[static_cast<size_t>(tile % sets)];
  if (ix >= static_cast<int>(set.value.size())) return kNone;
  return set.value[static_cast<size_t>(ix)];
}

}  // namespace bakery
