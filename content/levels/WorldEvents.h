#pragma once

#include "game/world/IWorldAnalytics.h"

namespace plat {
class Scene;
class ServicePackage;
}  // namespace plat

namespace bakery {
class Analytics;
class GameStatusSO;
class IAdvertHost;
class RewardedAds;
}  // namespace bakery

namespace content {

// What the world reports, turned into the run's analytics events and adverts: a new game, a
// floor bought (its mission complete, the next one started), an area bought, and a product
// chosen, which is followed by an interstitial (or, on the fifth floor, the rating prompt).
class WorldEvents final : public bakery::IWorldAnalytics {
 public:
  static constexpr int kRatingFloor = 4;  // the fifth floor, counted from 0
  static constexpr const char* kAfterChoice = "postBakedGood";

  struct Links {
    const plat::Scene* scene = nullptr;  // the level's world, for a floor's price
    bakery::Analytics* analytics = nullptr;
    bakery::RewardedAds* ads = nullptr;
    plat::ServicePackage* package = nullptr;
    const bakery::GameStatusSO* status = nullptr;
    const bakery::IAdvertHost* host = nullptr;
  };
  explicit WorldEvents(Links links) : l_(links) {}

  void missionStarted(int mission) override;
  void shopUnlocked(int number, const std::string& shop, float coins, float cost) override;
  void tileUnlocked(int number, int floors) override;
  void bakersChoice(int floor, int product) override;

 private:
  Links l_;
};

}  // namespace content
