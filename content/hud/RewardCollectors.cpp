/*
 * Gives each currency counter a landing place for rewards. A world signal carrying a component
 * starts a collection on that counter, and a cancel signal ends it; the collector and both
 * listeners share one object.
 */
#include "content/hud/RewardCollectors.h"

#include "game/production/UICollector.h"
#include "game/signals/GameEventListener.h"
#include "game/ui/UICounter.h"
#include "game/world/WorldSignals.h"
#include "platform/scene/GameObject.h"

namespace content {

using bakery::GameAction;

bakery::UICollector& RewardCollectors::attach(bakery::UICounter& counter,
                                              bakery::GameEvent<plat::Component&>& signal,
                                              bakery::GameEventSO& canceled) {
  // A counter without a "Disc" child still works: the counter itself becomes the destination.
  plat::Transform* disc = counter.transform().find("Disc");
  plat::GameObject& at = disc ? disc->gameObject() : counter.gameObject();
  auto& collector = at.addComponent<bakery::UICollector>();
  collector.destination.reset(&at);
  // The typed pointer picks the overload of collect that matches the signal's argument.
  void (bakery::UICollector::*collect)(plat::Component&) = &bakery::UICollector::collect;
  at.addComponent<bakery::GameEventComponentListener>(
      signal, GameAction<plat::Component&>::bind(at, collect, "UICollector", "collect"));
  at.addComponent<bakery::GameEventListener>(
      canceled,
      GameAction<>::bind(at, &bakery::UICollector::cancelCollect, "UICollector", "cancelCollect"));
  return collector;
}

void RewardCollectors::attachAll(bakery::UICounter& coins, bakery::UICounter& gems,
                                 bakery::WorldSignals& signals) {
  // The cancel signal is shared, so one cancel reaches both counters.
  attach(coins, signals.uiCoinCollector, signals.uiCollectCanceled);
  attach(gems, signals.uiGemCollector, signals.uiCollectCanceled);
}

}  // namespace content
