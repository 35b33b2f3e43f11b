#pragma once

#include <functional>

#include "game/world/ProgressStep.h"
#include "game/world/ProgressWindowParam.h"
#include "platform/scene/Object.h"

namespace bakery {

class ProgressStepListSO;

// The progress steps every floor shares, and the window that celebrates reaching one.
class ProgessSO : public plat::Object {
 public:
  using PopupOpener = std::function<void(const ProgressWindowParam&)>;

  // Set by the world at start.
  const ProgressStepListSO* steps = nullptr;
  // Opens the unlocked-step window through the popup manager; unset: no window.
  PopupOpener unlockPopup;

  int count() const;
  // The first step whose level is at least lvl; the step count when there is none.
  int currentStep(int lvl) const;
  // Step min(ul, count - 1); an empty default when there are no steps.
  const ProgressStep& step(int ul) const;
  int maxLevel(int lvl) const { return step(currentStep(lvl)).level; }
  // True once `val` is set or lvl reaches step sx; reaching it sets `val` and may open the
  // window. A step index past the list is never reached.
  bool isUnlocked(bool& val, int sx, int lvl, int tile) const;
  void showUnlockedPopup(int number, int item) const;
};

}  // namespace bakery
