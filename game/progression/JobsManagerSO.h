#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/progression/Batch.h"
#include "game/progression/JobStore.h"
#include "game/records/Job.h"
#include "game/signals/GameEvent.h"
#include "game/tick/IMove.h"
#include "game/units/IBigOrderJobs.h"
#include "game/world/IBigOrders.h"
#include "platform/scene/Object.h"

namespace plat {
class Random;
}

namespace bakery {

class Database;
class GameStatusSO;
class HUDBehaviorSO;
class LevelUpManagerSO;
class Movers;
class PriceFormulaSO;
class ProductListSO;
class ReadySignalSO;
class VariableDataStorageTypeSO;

// The Big Orders: one order per title that carries one, unlocked with the title. An order asks
// for a number of one good scooped by the player; completed, it waits to be collected for coins
// and cools down before it comes back with a fresh good and reward. Collected orders fill
// batches that pay gems.
//
// Record list "jls": 0 is the batch header, 1..N the current order of each title (title i at
// i + 1), N + 1 up to the header's id the completed orders in the order they were completed.
// The header is read from the store, changed and written back by every operation that changes
// it, never kept.
class JobsManagerSO : public plat::Object, public IBigOrders, public IBigOrderJobs, public IMove {
 public:
  static constexpr const char* kScoopFormat = "Scoop <color=#FFFF00>{0}</color> {1}";
  static constexpr const char* kRequiresFormat = "Requires {0} (LVL {1})";
  static constexpr const char* kBatchFormat = "Complete <color=#FFFF00>{0}</color> Big Orders";

  // How the orders see the floors.
  struct Floors {
    std::function<int()> lastUnlocked;  // the newest bought floor
    std::function<int(int)> bakedGood;  // the product a floor bakes
    std::function<int()> playerFloor;   // -1 when the player is on none
  };

  struct Links {
    Database* database = nullptr;
    const VariableDataStorageTypeSO* storageType = nullptr;
    GameStatusSO* gameStatus = nullptr;
    LevelUpManagerSO* levelUpManager = nullptr;
    ReadySignalSO* jobCompleted = nullptr;  // something can be collected
    GameEventSO* jobUpdate = nullptr;
    GameEventFloatSO* jobProgress = nullptr;
    GameEventFloatSO* firstJobUnlocked = nullptr;  // carries the floor of the first order's good
    ReadySignalSO* jobsReady = nullptr;            // some order is unlocked
    HUDBehaviorSO* jobsButtonBehavior = nullptr;
    const ProductListSO* productList = nullptr;
    const PriceFormulaSO* worldTilePriceFormula = nullptr;
    plat::Random* random = nullptr;
    Movers* movers = nullptr;
    Floors floors;
  };

  std::vector<std::string> customerNames;
  std::vector<Batch> batches;
  std::string jobUnavailable = "Comming up soon...";

  explicit JobsManagerSO(Links links);
  ~JobsManagerSO() override;
  JobsManagerSO(const JobsManagerSO&) = delete;
  JobsManagerSO& operator=(const JobsManagerSO&) = delete;

  // IBigOrders.
  void initialize() override;
  void advanceTime(float seconds) override;
  // IBigOrderJobs.
  void unlockJob(int ix) override;
  bool isUnlocked(int ix) const override;
  void itemCollected(plat::Component& item) override;
  // IMove.
  void move(float deltaTime) override;

  // The order for the HUD card, with the plural name of its good (empty for a completed one).
  std::optional<Job> currentJob(std::string& name);
  // The window's entries: the titles' orders, showing a waiting completed order where one is.
  std::vector<Job*> list();
  Job& jobInfo(int ix);
  Job currentBatch() const;
  // Marks a completed order collected; returns the batch header.
  Job claimed(Job& job);
  void claimedBatch();
  // A completed-order record at `job.slot` that has not been collected yet: only that pays.
  bool claimable(const Job& job) const;
  bool batchComplete() const;
  // Completed orders so far, and how many of them were collected.
  int completedOrders() const;
  int collectedOrders() const;
  void debugCompleteOrder();

  // The coins an order of title `level` pays with `floor` the newest bought floor.
  int rewardFor(int level, int floor) const;
  std::string scoopText(float goal, int bakedGood) const;
  std::string customerName(int customer) const;

  int jobCount() const { return jobCount_; }
  const std::vector<Job>& currentJobs() const { return currentJobs_; }
  int currentJobIndex() const { return currentJob_; }
  JobStore& store() { return store_; }

 private:
  struct Good {
    int bakedGood = 0;
    int floor = 0;
  };
  Good latestBakedGood() const;
  // Counts one good for `job`; true when that completed it.
  bool completed(Job& job);
  void checkRewards(const Job& header);
  bool anyUnclaimed();
  void migrate(Job& header);
  std::string pluralName(int bakedGood) const;
  void raise(GameEventSO* e) const;
  int randomCustomer() const;

  Links links_;
  JobStore store_;
  int jobCount_ = 0;
  int customerCount_ = 0;
  std::vector<Job> currentJobs_;
  int currentJob_ = -1;
  // Every completed-order record below this one is known to be collected (claims never undo).
  int firstUnclaimed_ = 0;
  bool initialized_ = false;
  bool registered_ = false;
};

}  // namespace bakery
