#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/workers/OwnedWorkers.h"
#include "game/world/IWorkerManagement.h"
#include "platform/scene/Template.h"

namespace plat {
class Random;
}

namespace bakery {

class AIUnit;
class Database;
class GameStatusSO;
class IWorkerEvents;
class SoundEffectSO;
class VariableDataStorageTypeSO;
class Way;
class WorkerNameManagerSO;
class WorkersHut;
class World;
class WorldTile;
struct WorkerPost;
struct WorldVariables;

// What the worker manager is wired to; anything left unset is skipped.
struct WorkerManagerLinks {
  Database* database = nullptr;
  const VariableDataStorageTypeSO* storageType = nullptr;
  GameStatusSO* gameStatus = nullptr;
  const WorkerNameManagerSO* nameManager = nullptr;
  // The world of the run, the player's floor and the parent of made bodies.
  WorldVariables* variables = nullptr;
  IWorkerEvents* events = nullptr;
  SoundEffectSO* workerHired = nullptr;
  plat::Random* random = nullptr;  // the run's dice, for the workers' trip timers
  // The body made when a floor has no hut to take bodies from.
  plat::Template workerTemplate;
};

// The owned workers and their bodies on the loaded floors: hires and upgrades them, places
// their bodies when a floor object is set up or reused, changes their delivery way, and sends a
// floor's workers to rest while its display is full and back when it has room.
class WorkerManagerSO : public IWorkerManagement {
 public:
  static constexpr float kSpawnDelay = 0.25f;
  static constexpr float kSpawnInterval = 1.5f;
  static constexpr const char* kHireSound = "workerHired";

  float minSpeed = 2.0f;
  int speedIncrement = 2;

  explicit WorkerManagerSO(WorkerManagerLinks links);
  ~WorkerManagerSO() override;

  // The worker manager the world of a level was given, if it is this kind.
  static WorkerManagerSO* of(const World* world);

  // IWorkerManagement.
  void load() override;
  std::deque<AIStatus>& ownedWorkers() override { return workers_.ownedWorkers(); }
  const AIShared& aiShared() const override { return shared_; }
  void setGemProbability(float probability) override;
  void saveWorkers() override { save(); }
  AwakeTile awakeTile(WorldTile& tile) override;
  void moveUnits(AwakeTile& slot, int number) override;
  void worldMoved(AwakeTile& slot, float dx) override;
  bool hasFirstWorker() const override;
  void onFirstWorker(std::function<void()> callback) override;

  // The buy button of the player's floor's slot `index`: the worker's new level, or 0 when the
  // coins do not cover `price` (then nothing happens). A hire's new body, standing until the
  // window closes, goes to `newUnit`.
  int unlockOrUpgrade(int index, float price, AIUnit** newUnit = nullptr);
  // The slot's toggle on the player's floor: 0 the display, 1 the floor's other delivery point.
  void setAlternativeWay(int index, int way);
  // The floor's other delivery point is gone: all its workers back to the display.
  void disableAlternativeWay(int tile);
  // The floor's display is full (soft: after delivering; hard: at once) / has room again.
  void goIdle(WorldTile& tile, bool hard);
  void goBackToWork(WorldTile& tile);
  // Debug: every free slot of the player's floor hired at level 1.
  void debugUnlockWorkers();

  const AIStatus* find(int tile, int index) const { return workers_.find(tile, index); }
  int ownedWorkersCount() const { return workers_.ownedWorkersCount(); }
  OwnedWorkers& owned() { return workers_; }
  const OwnedWorkers& owned() const { return workers_; }
  std::vector<AIStatus*> tileWorkers(int tile) { return workers_.tileWorkers(tile); }
  void save();
  std::string getName(int tile, int index) const;
  // The live body playing `record`, if its floor is loaded.
  AIUnit* bodyOf(const AIStatus& record) const;
  // The ring slot showing floor `number`, if it is loaded.
  AwakeTile* slotOf(int number) const;
  WorldTile* playerTile() const;

 private:
  WorkerPost post(WorldTile& tile, Way* work, Way* sell, int index) const;
  AIUnit* spawnWorker(AwakeTile& slot, WorldTile& tile, AIStatus& record, bool randomPos,
                      float delay);
  AIUnit* newBody(AwakeTile& slot, WorldTile& tile);
  // The floor's ways for a record, with the trip length written into it.
  void route(WorldTile& tile, AIStatus& record, Way*& work, Way*& sell) const;
  static WorkersHut* hutOf(WorldTile& tile);
  static std::vector<AIUnit*> bodies(const AwakeTile& slot);

  WorkerManagerLinks links_;
  OwnedWorkers workers_;
  AIShared shared_;
  bool waysChecked_ = false;
  std::function<void()> workerBought_;
  std::unique_ptr<IWorkerEvents> ownEvents_;
};

}  // namespace bakery
