/*
 * Plays short stretches of the real game and checks that adverts, the banner, the rating prompt,
 * analytics and the notch fit into it. Each test builds a Game, skips when it does not start, then
 * moves it on in steps of 0.02 s and looks up windows by object name. The tests on analytics give
 * the game a scratch folder, shut it down inside an inner block and only then read the files it
 * left there.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/hud/MainHud.h"
#include "content/services/SafeAreaPanel.h"
#include "content/services/ServiceScreens.h"
#include "game/services/BackgroundBannerController.h"
#include "game/services/Music.h"
#include "game/world/BakeSelection.h"
#include "game/world/WorldTile.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

using Json = nlohmann::ordered_json;

// The fixed seed keeps random outcomes the same from run to run. The first five steps are taken
// only when the level has started; otherwise the test still gets an object it can ask for error()
// before it skips.
struct Game : testsupport::GameLevel {
  explicit Game(const std::string& dataDir, testsupport::LevelSetup level = {})
      : GameLevel({.dataDir = dataDir, .seed = 7}, level) {
    if (started()) steps(5);
  }
  // Null while no such window is in the scene, so tests assert on it before choosing.
  bakery::BakeSelection* choiceWindow() {
    plat::GameObject* o = scene().find("BakeSelection");
    return o ? o->getComponent<bakery::BakeSelection>() : nullptr;
  }
  // An object that does not exist counts as inactive, and so does one whose parent is switched
  // off. A false result therefore does not tell a missing window from a hidden one.
  bool active(const char* name) {
    plat::GameObject* o = scene().find(name);
    return o && o->activeInHierarchy();
  }
  // Looks at the first Music component only; with none in the scene the answer is false.
  bool musicPlaying() {
    const auto music = all<bakery::Music>();
    return !music.empty() && music.front()->playing();
  }
};

// Expects one complete JSON value per line; a broken or blank line throws and fails the test. A
// file that cannot be opened gives an empty list, which the callers' size checks catch.
std::vector<Json> analyticsLines(const std::filesystem::path& file) {
  std::vector<Json> out;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) out.push_back(Json::parse(l));
  return out;
}

std::string text(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A new game, floor 1 bought and its product chosen: the advert comes up over the HUD and the
// music stops until it is over; every event is on disk and in the debug log.
TEST(ServicesInTheGame, ChoosingFloorOnesProductShowsTheAdvertAndEveryEventIsKept) {
  ScratchFolder dir;
  {
    Game game(dir.path().string());
    if (!game.started()) GTEST_SKIP() << game.error();
    // openFile returns something true on failure, so the assertion passes when the log is open. It
    // has to come before the purchase, or the lines searched for at the end would not be in the
    // file.
    ASSERT_FALSE(game.engine().log().openFile((dir / "log.txt").string()));
    game.steps(60);
    EXPECT_TRUE(game.active(ServiceScreens::kBannerName));
    EXPECT_FALSE(game.active(ServiceScreens::kAdvertName));
    ASSERT_TRUE(game.musicPlaying());
    game.status().rewardCoins(20000);
    game.world()->debugUnlockTile();  // pays floor 1's tag
    game.steps(40);
    bakery::BakeSelection* sel = game.choiceWindow();
    ASSERT_NE(sel, nullptr);
    sel->choose(1);
    game.steps(10);
    EXPECT_TRUE(game.active(ServiceScreens::kAdvertName));
    EXPECT_FALSE(game.musicPlaying());
    game.picture("services-advert.png");
    game.steps(150);  // three seconds of game time
    EXPECT_FALSE(game.active(ServiceScreens::kAdvertName));
    EXPECT_TRUE(game.musicPlaying());
    // Ends the run before the files are read below, so nothing the game still had to write is
    // missed.
    game.shutdown();
  }
  const std::vector<Json> lines = analyticsLines(dir / "analytics.jsonl");
  // Five is the number of records looked for below: two mission starts, one completion, the choice
  // and the impression. The check also guards lines[0].
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0]["kind"], "missionStarted");
  EXPECT_EQ(lines[0]["mission"], 1);
  for (const char* key : {"coins", "avatar_level", "diamonds", "cost", "totalEarnings"})
    EXPECT_EQ(lines[0]["params"][key], 0) << key;
  // Gives the first line of that kind, and of that name unless name is null; null when there is
  // none. A line without a name is compared as an empty string, but every line must have a kind,
  // since reading a missing key of a const value is not allowed. The pointer leads into lines.
  auto find = [&](const char* kind, const char* name) -> const Json* {
    for (const Json& l : lines)
      if (l["kind"] == kind && (!name || l.value("name", "") == name)) return &l;
    return nullptr;
  };
  const Json* complete = find("missionComplete", nullptr);
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ((*complete)["params"]["missionID"], 1);
  // The mission number is not something find can select by, so this loop does it. The kind is
  // tested first, so the mission is read only from lines that start one.
  const Json* started = nullptr;
  for (const Json& l : lines)
    if (l["kind"] == "missionStarted" && l["mission"] == 2) started = &l;
  ASSERT_NE(started, nullptr);
  EXPECT_EQ((*started)["params"]["cost"], 100);  // floor 1's price
  EXPECT_EQ((*started)["params"]["coinBalance"], (*started)["params"]["coins"]);
  const Json* choice = find("event", "bakersChoice");
  ASSERT_NE(choice, nullptr);
  // The record holds 3 although choose was called with 1: the argument and the cookie's ID are
  // different numberings.
  EXPECT_EQ((*choice)["params"]["cookieID"], 3);
  const Json* impression = find("event", "impression");
  ASSERT_NE(impression, nullptr);
  EXPECT_EQ((*impression)["params"]["location"], "postBakedGood");
  const std::string log = text(dir / "log.txt");
  // The mission lines are matched only up to the mission number, which leaves their other
  // arguments free; the choice and the impression are matched with all their arguments.
  for (const char* line : {"*** MissionCompleted(1,", "*** MissionStarted(2,",
                           "*** BakersChoice(1,3)", "*** Impression(1,\"postBakedGood\",True)"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

// The loading screen starts the package and shows its banner; the banner's listener lives on
// into the main level.
TEST(ServicesInTheGame, TheLoadingScreenStartsTheServicesAndTheirBanner) {
  Game game("-", {.name = "Loading"});
  if (!game.started()) GTEST_SKIP() << game.error();
  EXPECT_TRUE(game.engine().services().initialized());
  EXPECT_TRUE(game.engine().services().bannerShown());
  game.steps(80);  // past the bar's second
  ASSERT_NE(game.world(), nullptr);
  const auto listeners = game.all<bakery::BackgroundBannerController>();
  ASSERT_EQ(listeners.size(), 1u);
  // The banner was already up before the main level came, so equal heights show that the listener
  // kept what it was told across the change of level.
  EXPECT_EQ(listeners[0]->lastHeight(), game.engine().services().bannerHeightPixels());
}

// The fifth floor's choice asks for a rating instead of an advert; the prompt only closes.
TEST(ServicesInTheGame, TheFifthFloorsChoiceOpensTheRatingPromptInsteadOfAnAdvert) {
  Game game("-", {.before = testsupport::boughtFloors(4)});
  if (!game.started()) GTEST_SKIP() << game.error();
  // Walk to floor 3, so that floor 4 is loaded.
  for (int n = 1; n <= 3; ++n) {
    // Goes one floor at a time, because the next tile has to be loaded before it can be entered;
    // the 20 steps after each entry leave time for that.
    bakery::WorldTile* t = game.world()->tile(n);
    ASSERT_NE(t, nullptr) << n;
    plat::GameObject* baker = game.world()->currentPlayer();
    glm::vec3 at = baker->transform().position();
    // Only x changes, to the tile's own; height and depth stay as they were. The baker is placed
    // there before the world is told of the entry, so both agree on the floor.
    at.x = t->transform().position().x;
    baker->transform().setPosition(at);
    game.world()->debugEnterTile(n);
    game.steps(20);
  }
  game.world()->debugUnlockTile();  // floor 4's tag
  game.steps(40);
  bakery::BakeSelection* sel = game.choiceWindow();
  ASSERT_NE(sel, nullptr);
  // Tiles count from 0 and the window from 1, so tile 4 gives number 5.
  ASSERT_EQ(sel->number(), 5);
  sel->choose(0);
  game.steps(10);
  EXPECT_FALSE(game.active(ServiceScreens::kAdvertName));
  EXPECT_TRUE(game.active("RatingStandIn"));
  EXPECT_TRUE(game.musicPlaying());
  // Closed through the service, not by a tap; the two steps let the scene follow.
  game.engine().services().closeRating();
  game.steps(2);
  EXPECT_FALSE(game.active("RatingStandIn"));
}

// The area plots report their own shop type when bought.
TEST(ServicesInTheGame, ABoughtAreaIsReportedWithItsShopType) {
  ScratchFolder dir;
  {
    Game game(dir.path().string(), {.before = testsupport::boughtFloors(2)});
    if (!game.started()) GTEST_SKIP() << game.error();
    game.status().rewardCoins(1e7f);
    game.world()->debugUnlockTile();  // floor 1's areas are paid too
    game.steps(60);
    game.shutdown();
  }
  std::vector<std::string> shops;
  for (const Json& l : analyticsLines(dir / "analytics.jsonl"))
    if (l.value("name", "") == "unlockedShop") shops.push_back(l["params"]["shopType"]);
  // Without this check the loop below would pass on an empty list.
  EXPECT_FALSE(shops.empty());
  for (const std::string& s : shops)
    EXPECT_TRUE(s == "workersHut" || s == "petShop" || s == "cookieMonster") << s;
}

// On a notched phone the HUD's elements keep below the notch and above the banner.
TEST(ServicesInTheGame, TheHudKeepsClearOfTheNotchAndTheBanner) {
  // Set before the level starts: 120 pixels are cut off at the top and 60 at the bottom, as the
  // two distances checked at the end show.
  Game game("-", {.before = [](plat::Engine& e) { e.screen().simulateNotch(120, 60); }});
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(60);
  plat::GameObject* elements = game.scene().find(SafeAreaPanel::kElementsName);
  ASSERT_NE(elements, nullptr);
  auto* rt = elements->getComponent<plat::RectTransform>();
  const auto corners = rt->worldCorners();
  plat::Canvas* canvas = MainHud::canvas(game.scene());
  ASSERT_NE(canvas, nullptr);
  auto* canvasRt = canvas->gameObject().getComponent<plat::RectTransform>();
  const auto screen = canvasRt->worldCorners();
  // Corner 0 is at the bottom and corner 1 at the top, so their difference in y is the screen's
  // height in world units.
  const float h = screen[1].y - screen[0].y;
  const float pixel = h / 1200.0f;  // world units per pixel of the 540 x 1200 test screen
  const float banner = game.engine().services().bannerHeightPixels();
  // Each gap may be off by one pixel. The lower one adds up: a banner 100 pixels high would put
  // the elements 160 pixels above the screen's bottom edge.
  EXPECT_NEAR(screen[1].y - corners[1].y, 120 * pixel, pixel);            // under the notch
  EXPECT_NEAR(corners[0].y - screen[0].y, (60 + banner) * pixel, pixel);  // over the banner
  game.picture("services-notch.png");
}

}  // namespace
}  // namespace content
