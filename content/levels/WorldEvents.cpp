/*
 * Turns world reports into analytics calls, filling in level, coins, gems and earnings from the
 * status at that moment. Only the scene link may be null; the other links are dereferenced
 * unchecked.
 */
#include "content/levels/WorldEvents.h"

#include "content/levels/GameRun.h"
#include "game/services/Analytics.h"
#include "game/services/IAdvertHost.h"
#include "game/services/RewardedAds.h"
#include "game/status/GameStatusSO.h"
#include "game/world/World.h"
#include "platform/services/ServicePackage.h"

namespace content {

void WorldEvents::missionStarted(int mission) {
  l_.analytics->missionStarted(mission, 0, 0, 0, 0, 0);
}

void WorldEvents::shopUnlocked(int number, const std::string& shop, float coins, float cost) {
  l_.analytics->shopUnlocked(number, shop, coins, cost);
}

void WorldEvents::tileUnlocked(int number, int) {
  const bakery::GameStatusSO& s = *l_.status;
  bakery::World* world = l_.scene ? GameRun::worldOf(*l_.scene) : nullptr;
  // Without a scene or a world in it, the price goes out as 0.
  const float cost = world ? world->price(number) : 0.0f;
  // Opening floor 5 completes mission 4, then starts mission 5.
  l_.analytics->missionCompleted(number - 1, s.playerLevel(), s.coins(), s.gems(),
                                 s.totalEarnings());
  l_.analytics->missionStarted(number, s.playerLevel(), s.coins(), s.gems(), cost,
                               s.totalEarnings());
}

void WorldEvents::bakersChoice(int floor, int product) {
  // The event carries the last floor record's index, so 3 records give 2; `floor` only picks what
  // follows.
  l_.analytics->bakersChoice(l_.host->floorRecordCount() - 1, product);
  if (floor == kRatingFloor)
    l_.package->showRatingPrompt();
  else
    l_.ads->interstitial(kAfterChoice, std::string(kAfterChoice), false);
}

}  // namespace content
