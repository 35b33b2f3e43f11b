#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/Database.h"
#include "game/core/debug/DebugTool.h"
#include "game/core/events/GameEvent.h"
#include "game/core/status/GameStatusSO.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"

namespace bakery {
namespace {

using ::testing::ElementsAre;

struct Heard : GameEventReceiver<bool> {
  void onRaised(bool v) override { values.push_back(v); }
  std::vector<bool> values;
};

class DebugPage : public ::testing::Test {
 protected:
  DebugPage() {
    popupActive.registerListener(heard);
    status.load();
  }

  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock{638'000'000'000'000'000};
  GameStatusSO status{db, clock};
  GameEventBoolSO popupActive;
  Heard heard;
  plat::Scene scene;
  plat::GameObject& page = scene.createObject("page");
  DebugTool& tool =
      scene.createObject("debug").addComponent<DebugTool>(status, &page, &popupActive);
};

TEST_F(DebugPage, OpensAndClosesOnceEachLikeAPopup) {
  EXPECT_FALSE(page.activeSelf());
  tool.debug();
  tool.debug();
  EXPECT_TRUE(page.activeSelf());
  tool.close();
  tool.close();
  EXPECT_FALSE(page.activeSelf());
  EXPECT_THAT(heard.values, ElementsAre(true, false));
}

TEST_F(DebugPage, GivesCurrenciesThroughTheGameStatusWithThePetBoost) {
  status.coinBoost = 2.0f;
  tool.giveCoins();
  tool.giveMoreCoins();
  tool.giveGems();
  EXPECT_EQ(status.coins(), 2.0f * (25000.0f + 2500000.0f));
  EXPECT_EQ(status.gems(), 1000.0f);
  EXPECT_EQ(store->getInt("gs"), 1);  // saved like any reward
}

TEST_F(DebugPage, WorksWithoutAPageOrASignal) {
  DebugTool& bare = scene.createObject("bare").addComponent<DebugTool>(status, nullptr, nullptr);
  bare.debug();
  EXPECT_TRUE(bare.active());
  bare.close();
  EXPECT_FALSE(bare.active());
}

}  // namespace
}  // namespace bakery
