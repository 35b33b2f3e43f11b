#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/pool/Pool.h"
#include "game/pool/PoolItem.h"
#include "game/records/BakeryTileStatus.h"
#include "game/world/OffScreenSimulation.h"
#include "game/world/WorldOf.h"

namespace bakery {

class BakeryTile;

// The game's world: floors of the bakery, a pool of goods per product, the start-of-run clean-up
// of the floor records and grandma's letter.
class BakeryWorld : public WorldOf<BakeryTileStatus> {
 public:
  static constexpr float kLayerHeight = 0.3f;

  BakeryWorld(WorldAssets assets, WorldLinks links) : WorldOf(std::move(assets), links) {}

  // In debug mode a bought floor takes the lowest product not baked below it, without asking.
  bool debug = false;

  std::string tileName(int number) const override;
  void packFull() override;
  BakeryTileStatus& tileStatus(int index) { return record(index); }
  int lastUnlockedTileStatus() const { return recordCount() - 2; }
  // The pool of a product's goods; null for an index out of the catalogue.
  Pool<PoolItem>* cookiePool(int product);
  // The products of floors 0 .. number - 1.
  std::vector<int> productsBelow(int number) const;
  // Whether the first cookie monster of the bakery is still to be announced.
  bool notifyCookieMonster() const { return notifyCookieMonster_; }
  void cookieMonsterAnnounced() { notifyCookieMonster_ = false; }
  // Goods one pan holds: a floor's level grows by one for every so many sold off screen.
  int panCapacity() const { return panCapacity_; }
  // The presents: none equipped in the game status, the player back in its own tool and hat.
  void resetPresents();
  void resetOffices();
  // Buys floors until every product is baked somewhere, each taking the lowest product left.
  void debugUnlockAllItems() override;

  void onStart() override;
  void onDisable() override;
  void onAppQuit() override;
  void onAppFocus(bool focused) override;

 protected:
  void initialize() override;
  void prepareTile(WorldTile& tile) override;
  WorldTileStatus& debugTileStatus(int number) override;
  void simulateStep(float deltaTime) override {
    offScreen_.begin(recordCount());
    WorldOf::simulateStep(deltaTime);
    offScreen_.settle();
  }
  void simulate(float deltaTime, AIStatus& ai) override { offScreen_.worker(deltaTime, ai); }
  void simulateTile(BakeryTileStatus& tile, float deltaTime, int number) override {
    offScreen_.floor(tile, deltaTime, number);
  }

 private:
  void makePools();
  void cleanUpRecords();

  std::vector<std::unique_ptr<Pool<PoolItem>>> pools_;
  OffScreenSimulation offScreen_{*this};
  bool notifyCookieMonster_ = true;
  int panCapacity_ = 0;
};

}  // namespace bakery
