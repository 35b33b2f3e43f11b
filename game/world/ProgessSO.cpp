#include "game/world/ProgessSO.h"

#include <algorithm>

#include "game/world/ProgressStepListSO.h"

namespace bakery {

int ProgessSO::count() const {
  return steps ? static_cast<int>(steps->list.size()) : 0;
}

int ProgessSO::currentStep(int lvl) const {
  const int n = count();
  for (int i = 0; i < n; ++i)
    if (steps->list[static_cast<size_t>(i)].level >= lvl) return i;
  return n;
}

const ProgressStep& ProgessSO::step(int ul) const {
  static const ProgressStep kNone{};
  const int n = count();
  if (n == 0) return kNone;
  return steps->list[static_cast<size_t>(std::clamp(ul, 0, n - 1))];
}

bool ProgessSO::isUnlocked(bool& val, int sx, int lvl, int tile) const {
  if (val) return true;
  // The list entry itself, not clamped: a floor with fewer steps never reaches the missing ones.
  if (sx < 0 || sx >= count()) return false;
  const ProgressStep& s = steps->list[static_cast<size_t>(sx)];
  if (lvl < s.level) return false;
  val = true;
  if (s.notify) showUnlockedPopup(tile, sx);
  return true;
}

void ProgessSO::showUnlockedPopup(int number, int item) const {
  if (unlockPopup) unlockPopup(ProgressWindowParam{number, item});
}

}  // namespace bakery
