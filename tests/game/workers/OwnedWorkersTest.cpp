/*
 * Checks that OwnedWorkers keeps one record for a pair of tile and index, that a record's address
 * holds while others are added, and that the storage type governs saving and loading. The store is
 * in memory and made anew for each test of the fixture. The last case covers worker names, which
 * need no store.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/save/Database.h"
#include "game/workers/OwnedWorkers.h"
#include "game/workers/WorkerNameManagerSO.h"
#include "platform/storage/SettingsStore.h"

namespace bakery::testing {
namespace {

class OwnedWorkersTest : public ::testing::Test {
 protected:
  std::unique_ptr<plat::SettingsStore> store_ = plat::SettingsStore::inMemory();
  // Initialised from *store_, so store_ has to stay declared above it.
  Database db_{*store_};
};

TEST_F(OwnedWorkersTest, AHireIsLevelOneOnTheDisplayAndABuyAgainUpgradesIt) {
  OwnedWorkers w;
  AIStatus& a = w.unlockOrUpgrade(2, 3);
  EXPECT_EQ(a.tile, 2);
  EXPECT_EQ(a.index, 3);
  EXPECT_EQ(a.level, 1);
  EXPECT_EQ(a.deliverWay, 0);
  w.unlockOrUpgrade(0, 1);
  AIStatus& again = w.unlockOrUpgrade(2, 3);
  EXPECT_EQ(&again, &a) << "the same record, where it was";
  EXPECT_EQ(a.level, 2);
  EXPECT_EQ(w.ownedWorkersCount(), 2);
  EXPECT_EQ(w.tileWorkersCount(2), 1);
  EXPECT_EQ(w.find(0, 1)->level, 1);
  EXPECT_EQ(w.find(1, 1), nullptr);
}

TEST_F(OwnedWorkersTest, RecordsKeepTheirPlaceWhileMoreAreHired) {
  OwnedWorkers w;
  AIStatus* first = &w.unlockOrUpgrade(0, 0);
  // i / 4 + 1 and i % 4 give 100 different pairs on tiles 1 to 25, none of them (0, 0), so each
  // call adds a record.
  for (int i = 0; i < 100; ++i) w.unlockOrUpgrade(i / 4 + 1, i % 4);
  EXPECT_EQ(w.find(0, 0), first) << "a body may keep pointing at its record";
}

TEST_F(OwnedWorkersTest, TheStorageTypeDecidesWhatIsSavedAndLoaded) {
  OwnedWorkers hired;
  hired.unlockOrUpgrade(0, 2);
  hired.unlockOrUpgrade(1, 0).deliverWay = 1;
  hired.save(&db_, DataStorageType::LoadOnly);
  EXPECT_EQ(db_.count(OwnedWorkers::kFileName), 0) << "load only: nothing written";
  hired.save(&db_, DataStorageType::LoadAndSave);

  OwnedWorkers loaded;
  loaded.load(&db_, DataStorageType::LoadOnly);
  ASSERT_EQ(loaded.ownedWorkersCount(), 2);
  EXPECT_EQ(loaded.ownedWorkers()[0].index, 2);
  EXPECT_EQ(loaded.ownedWorkers()[1].deliverWay, 1);
  // Disabled does more than skip the load: the two records already there are dropped.
  loaded.load(&db_, DataStorageType::Disabled);
  EXPECT_EQ(loaded.ownedWorkersCount(), 0);
}

TEST(WorkerNames, SetsRepeatByFloorAndAnUnnamedSlotIsBlank) {
  WorkerNameManagerSO names;
  names.names.push_back({{{"Ann", "a"}, {"Bo", "b"}}});
  names.names.push_back({{{"Cy", "c"}}});
  EXPECT_EQ(names.getName(0, 1), "Bo");
  // With two sets, floor 3 takes set 3 mod 2 = 1.
  EXPECT_EQ(names.getName(3, 0), "Cy");
  EXPECT_EQ(names.getName(1, 1), "") << "beyond the set";
  EXPECT_EQ(names.getName(0, -1), "");
  EXPECT_EQ(WorkerNameManagerSO{}.getName(0, 0), "");
}

}  // namespace
}  // namespace bakery::testing
