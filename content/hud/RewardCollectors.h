#pragma once

#include "game/signals/GameEvent.h"

namespace bakery {
class UICollector;
class UICounter;
struct WorldSignals;
}  // namespace bakery

namespace content {

// The HUD ends of rewards flying in from the world: the gem and coin counters' icon discs take
// them, pay on each arrival and pulse; a cancel lands every flight at once.
struct RewardCollectors {
  // The collector on `counter`'s icon disc, fed by `signal`.
  static bakery::UICollector& attach(bakery::UICounter& counter,
                                     bakery::GameEvent<plat::Component&>& signal,
                                     bakery::GameEventSO& canceled);
  static void attachAll(bakery::UICounter& coins, bakery::UICounter& gems,
                        bakery::WorldSignals& signals);
};

}  // namespace content
