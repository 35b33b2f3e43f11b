/*
 * Plays the HUD demo level without a window and checks what a player would see. A fixture wires
 * the game state, the UI and the loop into one scene and builds the level before each test body.
 * Taps go straight to the UI system, `seconds` then steps the loop so that tweens and popups
 * advance, and the checks read labels, the popup manager or pixels of a canvas drawn in software.
 * Nothing moves between steps, so a test must step the loop after an action before it looks for
 * the animated result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <SDL2/SDL_events.h>

#include "content/huddemo/HudDemo.h"
#include "content/kit/LoadingScreen.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/ui/DebugTool.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UI.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SoftwareCanvasRenderer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace content {
namespace {

// The demo level on a 540 x 1200 screen (half the design size), headless, with a fresh save.
class HudDemoLevel : public ::testing::Test {
 protected:
  // A function-local static: built on first use, shared by the tests in this program and alive
  // longer than any one fixture that refers to it.
  static plat::UiResources& resources() {
    static plat::UiResources shared;
    return shared;
  }

  // The services are provided and the status loaded before the level is built, so its objects can
  // find them. `applyPendingLevel` carries out the requested load at once, and a test body starts
  // with the level in place though no step has run.
  HudDemoLevel() {
    scene.provide<bakery::Movers>(movers);
    scene.provide<plat::Tweens>(tweens);
    scene.provide(audio);
    scene.provide<plat::Input>(input);
    scene.provide(ui);
    scene.provide(renderer);
    loop.addSystem(ui);
    loop.addSystem(tweens);
    loop.addSystem(audio);
    status.load();
    demo.registerLevel(scene);
    scene.loadLevel(HudDemo::kLevel);
    scene.applyPendingLevel();
  }
  // Takes the systems out in the reverse of the order they were added, while the loop and the
  // systems are all still alive; members are destroyed only after this body.
  ~HudDemoLevel() override {
    loop.removeSystem(audio);
    loop.removeSystem(tweens);
    loop.removeSystem(ui);
  }

  // Turns seconds into steps of 0.02 s. Adding 0.5 rounds to the nearest step, since the cast
  // alone cuts off: 0.5 s gives 25 steps, and a quotient just under 35 still gives 35. `s` must
  // not be negative.
  void seconds(float s) { loop.runSteps(static_cast<uint64_t>(s / 0.02f + 0.5f)); }
  // The middle of an object's rectangle on the screen (pixels, y up), wherever the layout put
  // it; `under` names an ancestor when the name alone is not unique.
  glm::vec2 centre(const std::string& object, const std::string& under = "") const {
    // With `under` given, the scene is searched for the ancestor and `object` is then looked up
    // below it. If either is missing the failure is recorded but the test goes on with a zero
    // point.
    plat::GameObject* o = scene.find(under.empty() ? object : under);
    if (o && !under.empty()) {
      plat::Transform* t = o->transform().find(object);
      o = t ? &t->gameObject() : nullptr;
    }
    if (!o) {
      ADD_FAILURE() << "no " << object;
      return {};
    }
    // World positions count from the middle of the screen, so half of 540 x 1200 is added: (0, 0)
    // becomes (270, 600).
    return glm::vec2(bakery::UI::worldPosition(*o->getComponent<plat::RectTransform>())) +
           glm::vec2(270, 600);
  }
  void tap(const std::string& object, const std::string& under = "") {
    const glm::vec2 p = centre(object, under);
    // Press and release come at the same point with no step between them, so whatever the tap
    // starts needs `seconds` afterwards to play out.
    ui.dispatch({plat::PointerPhase::kDown, p});
    ui.dispatch({plat::PointerPhase::kUp, p});
  }
  std::string text(const std::string& object) const {
    const plat::GameObject* o = scene.find(object);
    const plat::Label* l = o ? o->getComponentInChildren<plat::Label>() : nullptr;
    // A missing object or label gives "(none)", so a comparison with the expected text fails with
    // a readable message instead of a null access.
    return l ? l->text() : "(none)";
  }

  // Draws the HUD canvas and keeps the picture in the build folder.
  plat::Image picture(const std::string& name) {
    plat::Canvas* canvas = demo.canvas();
    plat::CanvasDrawList list;
    // Layout runs before the draw list is built, so that the list is made from current rectangles.
    canvas->layout();
    canvas->buildDrawList(list);
    plat::Bitmap bitmap(540, 1200, 4);
    plat::SoftwareCanvasRenderer::draw(
        list, canvas->gameObject().getComponent<plat::RectTransform>()->rect(), bitmap);
    plat::Image image(540, 1200);
    image.rgba = bitmap.pixels;
    const auto path = std::filesystem::path(BAKERY_BINARY_DIR) / name;
    EXPECT_EQ(image.writePng(path.string()), "");
    return image;
  }
  // The pixel under a screen point (y up).
  static glm::ivec3 at(const plat::Image& img, glm::vec2 screen) {
    // Image rows count from the top, so y is flipped: screen y 1150 reads row 50. y must be above
    // 0, as 0 would give row 1200, one past the last.
    const auto p = img.pixel(static_cast<int>(screen.x), static_cast<int>(1200 - screen.y));
    return {p[0], p[1], p[2]};
  }
  // Compares channel by channel. 0xFF9F2E is (255, 159, 46); with a tolerance of 60, red from 195,
  // green 99 to 219 and blue up to 106 pass.
  static bool near(glm::ivec3 got, uint32_t rgb, int tolerance) {
    const glm::ivec3 want((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    return glm::all(glm::lessThanEqual(glm::abs(got - want), glm::ivec3(tolerance)));
  }

  // Members are built in the order declared, so each one must stand below those it is given: the
  // database after the store, the status after the clock and events, the demo last.
  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  bakery::Database db{*store};
  plat::FakeClock clock;
  bakery::GameEventFloatSO coins, gems;
  // The status and the demo are handed the same two events, which ties a change in coins or gems
  // to the counters.
  bakery::GameStatusSO status{
      db, clock, bakery::GameStatusLinks{.coinsUpdated = &coins, .gemsUpdated = &gems}};
  bakery::Movers movers;
  plat::Tweens tweens{512};
  plat::AudioSystem audio{{.voices = 16, .device = {.silent = true}}};
  plat::ScreenMetrics screen{540, 1200};
  plat::Scene scene;
  plat::Input input{screen};
  plat::UiSystem ui{scene, screen, resources(), &input};
  plat::Renderer renderer{scene, nullptr};  // the canvases register; the pictures are drawn apart
  plat::GameLoop loop{scene};
  HudDemo demo{status, coins, gems, {.debugPage = true}};
};

TEST_F(HudDemoLevel, TheDebugPageGivesCoinsAndGemsAndTheCountersCountUp) {
  seconds(0.5f);
  tap("Open", "Debug");  // the DEV button
  seconds(0.5f);
  bakery::DebugTool* debug = demo.debugTool();
  ASSERT_NE(debug, nullptr);
  EXPECT_TRUE(debug->active());
  picture("huddemo-debug.png");
  debug->giveCoins();
  debug->giveGems();
  EXPECT_FLOAT_EQ(status.coins(), 25000.0f);
  seconds(0.5f);
  // The status holds the full 25000 at once while the label is still counting: at 0.5 s it is
  // between the ends, at 1.2 s it has arrived.
  const std::string midway = text("CoinsNumber");
  EXPECT_NE(midway, "0");
  EXPECT_NE(midway, "25.0k");
  seconds(0.7f);
  EXPECT_EQ(text("CoinsNumber"), "25.0k");
  EXPECT_EQ(text("GemsNumber"), "1000");
  debug->close();
  EXPECT_FALSE(debug->active());
}

TEST_F(HudDemoLevel, APictureOfTheHudWithAnOpenWindow) {
  status.rewardCoins(1234567);
  status.rewardGems(42);
  seconds(1.5f);
  const plat::Image hud = picture("huddemo-hud.png");
  // The orange Orders button on the right, a little above its icon.
  const glm::vec2 orders = centre("Button", "Orders") + glm::vec2(30, 30);
  // `orders` is measured once, with the button at rest, and the same pixel is read in all three
  // pictures: orange, then not, then orange again.
  EXPECT_TRUE(near(at(hud, orders), 0xFF9F2E, 60));
  EXPECT_EQ(text("CoinsNumber"), "1.2m");

  tap("Button", "Orders");
  seconds(0.2f);
  EXPECT_FALSE(demo.popupManager()->hasActiveWindow());  // the press plays first
  seconds(0.9f);
  ASSERT_TRUE(demo.popupManager()->hasActiveWindow());
  const plat::Image open = picture("huddemo-window.png");
  // The window's white panel over the dimmed screen (its left margin beside the cards), its
  // orange title plate on top.
  const glm::vec2 panel = centre("Panel", "OrdersWindow");
  EXPECT_TRUE(near(at(open, panel + glm::vec2(-220, 0)), 0xFFFFFF, 8));
  EXPECT_TRUE(near(at(open, centre("Title", "OrdersWindow") + glm::vec2(-100, 20)), 0xFF9F2E, 50));
  // A card of the list: "Order #1" on cream.
  EXPECT_EQ(scene.find("Icon 0")->getComponentInChildren<plat::Label>()->text(), "Order #1");
  // The button column slid away; the counters stayed.
  EXPECT_FALSE(near(at(open, orders), 0xFF9F2E, 60));
  EXPECT_EQ(text("CoinsNumber"), "1.2m");

  // The close button shrinks it away and the HUD comes back.
  tap("Close", "OrdersWindow");
  seconds(1.2f);
  EXPECT_FALSE(demo.popupManager()->hasActiveWindow());
  const plat::Image after = picture("huddemo-closed.png");
  EXPECT_TRUE(near(at(after, orders), 0xFF9F2E, 60));
}

TEST_F(HudDemoLevel, ThePagedGridAndTheGiftWindow) {
  demo.openWindow(1);
  seconds(0.7f);
  EXPECT_EQ(text("PageInfo"), "1/3");
  picture("huddemo-pets.png");
  demo.popupManager()->open(plat::Template(), true);  // a broken request waits...
  demo.openWindow(2);
  // The pets window is open and not counted here; the two waiting are the broken request and the
  // gift.
  EXPECT_EQ(demo.popupManager()->queue().size(), 2u);
  tap("Close", "PetsWindow");
  seconds(1.2f);
  // ...and is skipped when its turn comes: the gift shows, nothing waits.
  EXPECT_NE(scene.find("DailyWindow"), nullptr);
  EXPECT_TRUE(demo.popupManager()->queue().empty());
  picture("huddemo-gift.png");
}

TEST_F(HudDemoLevel, EscapeClosesEachWindowThroughItsCloseButton) {
  for (int window : {0, 1, 2}) {
    SCOPED_TRACE(window);
    demo.openWindow(window);
    seconds(0.7f);
    // Each window must open and close within its own round, otherwise the next one would wait in
    // the queue behind it.
    ASSERT_TRUE(demo.popupManager()->hasActiveWindow());
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    input.handle(escape);
    seconds(1.0f);
    EXPECT_FALSE(demo.popupManager()->hasActiveWindow());
  }
}

}  // namespace
}  // namespace content

namespace content {
namespace {

TEST_F(HudDemoLevel, TheLoadingScreenFillsItsBarThenOpensMain) {
  bool started = false, mainBuilt = false;
  scene.registerLevel("Main", [&](plat::Scene&) { mainBuilt = true; });
  scene.registerLevel("Loading",
                      [&](plat::Scene& s) { LoadingScreen::build(s, [&] { started = true; }); });
  scene.loadLevel("Loading");
  scene.applyPendingLevel();
  // The start callback has run during the build, before any step.
  EXPECT_TRUE(started);
  seconds(0.5f);
  auto* fill = scene.find("Fill")->getComponent<plat::UiImage>();
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
  // `picture` draws the demo's canvas, so the loading screen's own canvas is found and drawn here.
  plat::Canvas* canvas = scene.find("LoadingScreen")->getComponent<plat::Canvas>();
  plat::CanvasDrawList list;
  canvas->layout();
  canvas->buildDrawList(list);
  plat::Bitmap bitmap(540, 1200, 4);
  plat::SoftwareCanvasRenderer::draw(
      list, canvas->gameObject().getComponent<plat::RectTransform>()->rect(), bitmap);
  plat::Image image(540, 1200);
  image.rgba = bitmap.pixels;
  image.writePng((std::filesystem::path(BAKERY_BINARY_DIR) / "loading.png").string());
  EXPECT_FALSE(mainBuilt);
  // The test never asks for Main: the loading screen does so itself, after 0.5 s and by 1.1 s.
  seconds(0.6f);
  EXPECT_TRUE(mainBuilt);
}

}  // namespace
}  // namespace content
