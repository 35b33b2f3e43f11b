#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "game/save/Database.h"
#include "game/signals/GameEvent.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/DebugTool.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/RectTransform.h"

namespace bakery {
namespace {

using ::testing::ElementsAre;

struct Heard : GameEventReceiver<bool> {
  void onRaised(bool v) override { values.push_back(v); }
  std::vector<bool> values;
};

// The page on a half-size phone (designer scale 0.5), its buttons' systems recorded.
class DebugPage : public testing::GameUiFixture {
 protected:
  DebugPage() : GameUiFixture(540, 1200) {
    popupActive.registerListener(heard);
    status.load();
    open.setAnchoredPosition({40, 40});
    DebugTool::Actions actions;
    actions.advanceLevels = [this](int n) { calls.push_back(n); };
    actions.advanceTime = [this](float s) { calls.push_back(static_cast<int>(s)); };
    actions.unlockTile = [this] { calls.push_back(-1); };
    tool = &make("Debug").gameObject().addComponent<DebugTool>(
        DebugTool::Links{.debugPage = &page.gameObject(),
                         .button = &open,
                         .status = &status,
                         .popupActive = &popupActive},
        std::move(actions));
  }

  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock{638'000'000'000'000'000};
  GameStatusSO status{db, clock};
  GameEventBoolSO popupActive;
  Heard heard;
  plat::RectTransform& page = make("Page");
  plat::RectTransform& open = make("Open");
  std::vector<int> calls;
  DebugTool* tool = nullptr;
};

TEST_F(DebugPage, OpensAndClosesOnceEachLikeAPopup) {
  EXPECT_FALSE(page.gameObject().activeSelf());
  tool->debug();
  tool->debug();
  EXPECT_TRUE(page.gameObject().activeSelf());
  tool->close();
  tool->close();
  EXPECT_FALSE(page.gameObject().activeSelf());
  EXPECT_THAT(heard.values, ElementsAre(true, false));
  // The open button keeps clear of the banner at the phone's scale.
  EXPECT_EQ(open.anchoredPosition(), glm::vec2(20, 220));
}

TEST_F(DebugPage, GivesCurrenciesThroughTheGameStatusWithThePetBoost) {
  status.coinBoost = 2.0f;
  tool->giveCoins();
  tool->giveMoreCoins();
  tool->giveGems();
  EXPECT_EQ(status.coins(), 2.0f * (25000.0f + 2500000.0f));
  EXPECT_EQ(status.gems(), 1000.0f);
  EXPECT_EQ(store->getInt("gs"), 1);  // saved like any reward
}

TEST_F(DebugPage, ButtonsReachTheirSystemsAndUnsetOnesDoNothing) {
  tool->advance10Levels();
  tool->advance100Levels();
  tool->advanceTime5Minutes();
  tool->unlockTile();
  tool->unlockAllItems();
  tool->giveAllWorkers();
  tool->advancePlayer10Levels();
  EXPECT_THAT(calls, ElementsAre(10, 100, 300, -1));
}

TEST_F(DebugPage, WorksWithoutAPageOrASignal) {
  DebugTool& bare = make("Bare").gameObject().addComponent<DebugTool>(
      DebugTool::Links{.status = &status}, DebugTool::Actions{});
  bare.debug();
  EXPECT_TRUE(bare.active());
  bare.close();
  EXPECT_FALSE(bare.active());
}

}  // namespace
}  // namespace bakery
