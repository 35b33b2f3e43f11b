/*
 * Keeps the upgrade record in memory and writes all of it back after each upgrade; without a
 * database the record changes in memory only.
 */
#include "game/units/PlayerUpgrades.h"

#include "game/save/Database.h"

namespace bakery {

void PlayerUpgrades::load(Database* database, DataStorageType storage) {
  progress = PlayerUpgradeProgess{};
  if (!database) return;
  progress = database->loadWith<PlayerUpgradeProgess>(storage, kRecordName, 0);
}

void PlayerUpgrades::save(Database* database, DataStorageType storage) const {
  if (database) database->saveWith(storage, kRecordName, 0, progress);
}

void PlayerUpgrades::levelUpCapacity(Database* database, DataStorageType storage) {
  progress.level += 1;
  progress.capacityBoost += kCapacityIncrement;
  save(database, storage);
}

void PlayerUpgrades::levelUpSpeed(Database* database, DataStorageType storage) {
  progress.level += 1;
  // The count before this upgrade picks the step: the tenth (9 taken) still adds 2, the eleventh
  // adds 1. Thirty in all make 20 + 10 + 5 = 35, a factor of 1.35.
  const int taken = progress.speedBoostCount;
  progress.speedBoost += taken < kSpeedLevelA   ? kSpeedA
                         : taken < kSpeedLevelB ? kSpeedB
                         : taken < kSpeedLevelC ? kSpeedC
                                                : kSpeedD;
  progress.speedBoostCount += 1;
  save(database, storage);
}

}  // namespace bakery
