#pragma once

#include "game/records/PlayerUpgradeProgess.h"
#include "game/save/DataStorageType.h"

namespace bakery {

class Database;

// The player's chosen upgrades and their save ("plu", index 0). Speed upgrades give less the
// more of them were taken: +2 % for the first ten, +1 % to the twentieth, +0.5 % to the
// thirtieth, +0.1 % after.
class PlayerUpgrades {
 public:
  static constexpr const char* kRecordName = "plu";
  static constexpr int kSpeedLevelA = 10;
  static constexpr int kSpeedLevelB = 20;
  static constexpr int kSpeedLevelC = 30;
  static constexpr float kSpeedA = 2.0f;
  static constexpr float kSpeedB = 1.0f;
  static constexpr float kSpeedC = 0.5f;
  static constexpr float kSpeedD = 0.1f;
  static constexpr int kCapacityIncrement = 1;

  // Without a save (or with storage disabled) everything starts at 0.
  void load(Database* database, DataStorageType storage);
  void save(Database* database, DataStorageType storage) const;
  void levelUpCapacity(Database* database, DataStorageType storage);
  void levelUpSpeed(Database* database, DataStorageType storage);
  // (speedBoost + 100) / 100: what the base speeds are multiplied by.
  float speedFactor() const { return (progress.speedBoost + 100.0f) / 100.0f; }

  PlayerUpgradeProgess progress;
};

}  // namespace bakery
