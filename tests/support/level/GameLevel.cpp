/*
 * Starts the game's run and a chosen level on a test engine, then gives tests access to the state
 * behind it. The constructor's order matters: setup hook, run, level registration, load. The
 * accessors look things up in the scene at every call, so they follow its current state.
 */
#include "tests/support/level/GameLevel.h"

#include <gtest/gtest.h>

#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "game/records/BakeryTileStatus.h"
#include "game/save/Database.h"
#include "game/world/BakeryWorld.h"
#include "platform/ui/Label.h"

namespace testsupport {

GameLevel::GameLevel(const EngineSetup& engine, const LevelSetup& level) : TestEngine(engine) {
  if (!started()) return;
  // `this->` is needed because the parameter `engine` hides the method.
  if (level.before) level.before(this->engine());
  // The run first, as the app makes it: its configuration read once before any level.
  if (!content::GameRun::of(scene(), &error_)) {
    ADD_FAILURE() << "the run cannot start: " << error_;
    return;
  }
  content::registerLevels(scene(), level.debugPage);
  scene().loadLevel(level.name);
  scene().applyPendingLevel();
}

content::GameRun& GameLevel::run() {
  return *content::GameRun::of(scene());
}

bakery::GameStatusSO& GameLevel::status() {
  return run().gameStatus();
}

bakery::BakeryWorld* GameLevel::world() {
  return dynamic_cast<bakery::BakeryWorld*>(content::GameRun::worldOf(scene()));
}

std::string GameLevel::label(const char* name) {
  plat::GameObject* o = scene().find(name);
  if (!o || o->transform().children().empty()) return "";
  auto* l = o->transform().children().front()->gameObject().getComponent<plat::Label>();
  return l ? l->text() : "";
}

std::function<void(plat::Engine&)> boughtFloors(int unlocked) {
  return [unlocked](plat::Engine& engine) {
    content::GameRun* run = content::GameRun::of(engine.scene());
    ASSERT_NE(run, nullptr);
    // The bound is inclusive to add the floor for sale: with `unlocked` 3, rows 0 to 2 are
    // unlocked and row 3 is locked. Products repeat after eight floors, so floor 8 gets 0 again.
    for (int i = 0; i <= unlocked; ++i) {
      bakery::BakeryTileStatus r;
      r.unlocked = i < unlocked;
      r.bakedGood = i % 8;
      run->database().save("wt", i, r);
    }
  };
}

}  // namespace testsupport
