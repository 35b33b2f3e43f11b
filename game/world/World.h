#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "game/tick/IMove.h"
#include "game/world/AwakeTile.h"
#include "game/world/WorldAssets.h"
#include "game/world/WorldLinks.h"
#include "platform/scene/Component.h"

namespace plat {
class PhysicsWorld;
class GameObject;
}  // namespace plat

namespace bakery {

class Movers;

class IAwardManagement;
class IBigOrders;
class ICookieMonsterAges;
class IWorkerManagement;
class IWorldAnalytics;
class IWorldPopups;
class Player;
class WorldTile;
class WorldTileStatus;

// The row of floors. Only three floor objects exist, in a ring of slots: floor n lives in slot
// n mod 3. When the player reaches the rightmost (leftmost) loaded floor, the far slot becomes
// the next (previous) floor and everything shifts back by one tile distance, so the loaded
// floors stay near the origin.
class World : public plat::Component, public IMove {
 public:
  static constexpr int kTilesInMemory = 3;
  static constexpr int kMinTiles = 2;
  static constexpr const char* kTileDatabase = "wt";
  static constexpr const char* kSpriteTmp = "<sprite={0}>";
  static constexpr int kTileSpan = 2;

  World(WorldAssets assets, WorldLinks links);
  ~World() override;

  // Signal responses.
  void tileAwoke();
  void addTile(float number);
  void uiReady();
  void uiNotReady() {}
  virtual void packFull() {}

  // Queries.
  WorldTile* tile(int number) const;
  virtual std::string tileName(int number) const;
  void saveTileStatus(int number, const WorldTileStatus& record);
  const OfficeProfileSO* officeProfile(int number) const;
  const plat::Template* presentTemplate(int number) const;
  glm::vec3 leftmostPoint() const;
  glm::vec3 rightmostPoint() const;
  void pause();
  void resume();
  // The office's dance floor: the spawned player dances (or stops).
  void playerDance(bool on);
  float price(int number) const;

  int leftTile() const { return leftTile_; }
  int playerTileNo() const { return playerTileNo_; }
  float tileDistance() const { return tileDistance_; }
  WorldTile* currentTile() const { return currentTile_.get(); }
  const AwakeTile& slot(int i) const { return woken_[static_cast<size_t>(i)]; }
  // The worker management adds the bodies it makes to a slot.
  AwakeTile& slot(int i) { return woken_[static_cast<size_t>(i)]; }
  bool uiOn() const { return uiOn_; }
  plat::GameObject* currentPlayer() const { return player_.get(); }
  const WorldAssets& assets() const { return assets_; }
  const WorldLinks& links() const { return links_; }

  // The records.
  virtual int recordCount() const = 0;
  virtual WorldTileStatus& tileRecord(int number) = 0;

  // Debug: make `number` the player's floor, as walking onto it would.
  void debugEnterTile(int number);
  // Debug: a loaded floor still for sale is paid at once, with its areas; when every loaded
  // floor is bought, the next floor's records are written bought (its areas too).
  virtual void debugUnlockTile();
  virtual void debugUnlockAllItems() {}

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void move(float deltaTime) override;

 protected:
  // Loads (creating when missing) record `number` and appends it.
  virtual void appendRecord(int number) = 0;
  // The bakery's own set-up, after the records and the game status are loaded.
  virtual void initialize();
  // The record of floor `number` (loaded if need be) as a debug purchase fills it before it is
  // marked bought: the bakery gives it a product.
  virtual WorldTileStatus& debugTileStatus(int number) = 0;
  // Wires a new floor object to what the world knows.
  virtual void prepareTile(WorldTile& tile);
  // The floors out of view, once a fixed step.
  virtual void simulateStep(float /*deltaTime*/) {}
  // Prepares the trip of every owned worker on the record of its floor; a worker of a floor
  // with no record is left unprepared.
  void startWorkers(int initialCapacity, int capacityIncrement);

  // Count("wt"), or what is loaded when nothing is saved.
  int savedRecordCount() const;
  WorldTile* createTile(int number, float x);
  // Builds the floor object a later purchase will take, put away inactive, so that buying the
  // floor does not build it in the middle of a step.
  void prebuildTile();
  void recycleSlot(int slot, int number, float x);
  void moveSlot(int slot, float x);
  void shiftPlayer(float dx);
  Player* spawnedPlayer() const;

  WorldAssets assets_;
  WorldLinks links_;
  std::array<AwakeTile, kTilesInMemory> woken_;
  plat::Weak<WorldTile> currentTile_;
  plat::Weak<plat::GameObject> player_;
  plat::Weak<plat::GameObject> spareTile_;
  float tileDistance_ = 0.0f;
  int leftTile_ = 0;
  int playerTileNo_ = 0;
  int profCount_ = 0;
  bool uiOn_ = false;
  bool firstAwokeSent_ = false;
  bool moving_ = false;

 private:
  Movers* movers_ = nullptr;               // fetched at creation
  plat::PhysicsWorld* physics_ = nullptr;  // fetched at creation
  std::unique_ptr<IWorkerManagement> ownWorkers_;
  std::unique_ptr<IAwardManagement> ownAwards_;
  std::unique_ptr<IBigOrders> ownBigOrders_;
  std::unique_ptr<IWorldAnalytics> ownAnalytics_;
  std::unique_ptr<IWorldPopups> ownPopups_;
  std::unique_ptr<ICookieMonsterAges> ownMonsterAges_;
  std::unique_ptr<plat::Random> ownRandom_;
};

}  // namespace bakery
