#pragma once

#include "game/production/CollectibleTypeSO.h"

namespace bakery {

// The plain policy: always taken.
class CollectibleSO : public CollectibleTypeSO {};

}  // namespace bakery
