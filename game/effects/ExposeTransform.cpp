#include "game/effects/ExposeTransform.h"

#include "game/signals/VariableTransformSO.h"

namespace bakery {

void ExposeTransform::onCreate() {
  if (trans) trans->setValue(&transform());
}

}  // namespace bakery
