#include <string>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "content/hud/HudAssets.h"
#include "content/hud/WorldWindows.h"
#include "content/levels/GameRun.h"
#include "content/world/WorldKit.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/PopupManager.h"
#include "game/units/JoyStick.h"
#include "game/world/BakeSelection.h"
#include "game/world/BakeryWorld.h"
#include "game/world/NewTilePopup.h"
#include "game/world/UnlockStep.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

using testsupport::windowEvent;
SDL_Event keyDown(SDL_Scancode code) {
  return testsupport::keyEvent(SDL_KEYDOWN, code);
}
SDL_Event appEvent(Uint32 type) {
  return testsupport::sdlEvent(type);
}

// The main level as the app runs it, on an engine without a display, saving into `dataDir`;
// events reach it the way the app's event pump hands them over.
struct MainGame : testsupport::GameLevel {
  explicit MainGame(const std::string& dataDir, double commitInterval = 0.0)
      : GameLevel({.display = plat::EngineOptions::Display::None,
                   .dataDir = dataDir,
                   .commitIntervalSeconds = commitInterval}) {
    EXPECT_TRUE(started()) << error();
    steps(5);
  }

  void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }
  void event(const SDL_Event& e) { EXPECT_TRUE(engine().handleEvent(e)); }
  bakery::PopupManager& popups() { return *run().hud().popupManager.value.get(); }
  template <class W>
  W* window(const char* name) {
    plat::GameObject* o = scene().find(name);
    return o && !o->destroying() ? o->getComponent<W>() : nullptr;
  }
  bakery::JoyStick& stick() { return *scene().find("Touch")->getComponent<bakery::JoyStick>(); }
  // Where the baker stands on the ground.
  glm::vec2 baker() {
    const glm::vec3 p = run().kit().variables.playerTrans.value()->position();
    return {p.x, p.z};
  }
  // Presses at the screen's centre and drags up, as a finger on the joystick does: the drag is
  // measured from where it began, past the tap's wobble.
  void startDrag() {
    const glm::vec2 centre = engine().screen().size() * 0.5f;
    engine().input().pointerDown(centre);
    engine().input().pointerMove(centre + glm::vec2(0, 20));
    engine().input().pointerMove(centre + glm::vec2(0, 150));
  }
};

TEST(MainLevelBack, EscapeAndThePhonesBackButtonCloseTheWindowThatShows) {
  for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    SCOPED_TRACE(key);
    MainGame game("-");
    game.run().hud().windows->openUnlockStep({.tile = 0, .elememt = 0});
    game.seconds(0.6f);
    ASSERT_NE(game.window<bakery::UnlockStep>("UnlockStep"), nullptr);
    ASSERT_TRUE(game.popups().hasActiveWindow());
    game.event(keyDown(key));
    game.seconds(1.0f);  // the button's press, then the shrink
    EXPECT_EQ(game.window<bakery::UnlockStep>("UnlockStep"), nullptr);
    EXPECT_FALSE(game.popups().hasActiveWindow());
  }
}

TEST(MainLevelBack, AWindowWithoutAClosingButtonStaysAndPressesWhileNoneShowsAreDropped) {
  MainGame game("-");
  game.event(keyDown(SDL_SCANCODE_ESCAPE));  // nothing shows: dropped, not kept for later
  game.steps(1);
  // The new title's close button shows after two seconds; the back button waits for it too.
  game.run().hud().windows->openNewTitle();
  game.seconds(0.6f);
  game.event(keyDown(SDL_SCANCODE_ESCAPE));
  game.seconds(1.0f);
  ASSERT_NE(game.window<bakery::NewTilePopup>("NewTilePopup"), nullptr);
  game.seconds(1.0f);
  game.event(keyDown(SDL_SCANCODE_ESCAPE));
  game.seconds(1.0f);
  EXPECT_EQ(game.window<bakery::NewTilePopup>("NewTilePopup"), nullptr);

  // A bought floor's product choice has nothing to close: it waits for the pick.
  game.run().gameStatus().rewardCoins(20000);
  game.steps(60);
  game.world()->debugUnlockTile();
  game.seconds(0.8f);
  ASSERT_NE(game.window<bakery::BakeSelection>("BakeSelection"), nullptr);
  game.event(keyDown(SDL_SCANCODE_ESCAPE));
  game.seconds(1.0f);
  auto* choice = game.window<bakery::BakeSelection>("BakeSelection");
  ASSERT_NE(choice, nullptr);
  EXPECT_FALSE(choice->closing());
  EXPECT_TRUE(game.popups().hasActiveWindow());
}

TEST(MainLevelInput, AJoystickDragMovesTheBakerInTheFrameItArrives) {
  MainGame game("-");
  game.seconds(0.5f);  // the baker has landed
  const glm::vec2 before = game.baker();
  game.steps(1);
  EXPECT_EQ(game.baker(), before);
  game.startDrag();
  game.steps(1);  // one frame of one step: the stick is read before the step, not after
  EXPECT_TRUE(game.stick().dragging());
  EXPECT_GT(glm::length(game.baker() - before), 0.0f);
}

TEST(MainLevelDevice, LeavingTheScreenCommitsTheSavePausesSoundAndLetsGoOfTheStick) {
  struct Case {
    const char* what;
    SDL_Event leave, back;
  };
  const Case cases[] = {
      {"a phone's app goes to the background", appEvent(SDL_APP_WILLENTERBACKGROUND),
       appEvent(SDL_APP_DIDENTERFOREGROUND)},
      {"a desktop window loses focus", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
       windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    // Commits at most once an hour on their own: only leaving the screen writes this one.
    MainGame game(dir.path().string(), 3600.0);
    game.seconds(0.5f);
    game.startDrag();
    game.steps(5);
    ASSERT_TRUE(game.stick().dragging());
    game.run().gameStatus().rewardCoins(100);
    game.steps(1);
    ASSERT_TRUE(game.engine().store().hasChanges());

    game.event(c.leave);
    EXPECT_FALSE(game.engine().store().hasChanges());
    EXPECT_TRUE(game.engine().audio().device().paused());
    EXPECT_FALSE(game.engine().input().focused());
    game.steps(1);
    EXPECT_FALSE(game.stick().dragging());
    const glm::vec2 stopped = game.baker();
    game.steps(10);
    EXPECT_EQ(game.baker(), stopped);

    game.event(c.back);
    EXPECT_FALSE(game.engine().audio().device().paused());
    EXPECT_TRUE(game.engine().input().focused());
  }
}

}  // namespace
}  // namespace content
