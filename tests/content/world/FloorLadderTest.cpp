/*
 * Checks the floors' ladders in the running main level, first folded away on flat ground and then
 * in use. The second test puts a block of ground behind floor 0's ladder, has the ladder measure
 * it again, and steers the baker up and down with the same joystick object the game uses. The
 * order matters: the block must exist before alignTriggers() runs, and the ladder must be active
 * before the baker walks to it.
 */
#include <string>

#include <gtest/gtest.h>

#include "content/units/UnitKit.h"
#include "game/core/Constants.h"
#include "game/units/Player.h"
#include "game/world/BakeryTile.h"
#include "game/world/HeightSign.h"
#include "game/world/Ladder.h"
#include "game/world/LadderTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace {

using testsupport::GameLevel;

TEST(MainLevelLadders, EveryLoadedFloorHasItsLadderMeasuredFlatWhileItHasNoWorkArea) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()});
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(5);
  for (int n = 0; n < 2; ++n) {
    bakery::WorldTile* floor = game.world()->tile(n);
    ASSERT_NE(floor, nullptr) << n;
    bakery::Ladder* ladder = floor->ladder.get();
    ASSERT_NE(ladder, nullptr) << "floor " << n << " has a ladder";
    EXPECT_FALSE(ladder->active()) << "a flat floor folds it away";
    // The detector height is kept 1 above the ladder's top, also on a flat floor.
    EXPECT_FLOAT_EQ(floor->groundDetectorAltitude, ladder->top() + 1.0f)
        << "measured when the floor was set up";
    // With its trigger off, a folded ladder cannot be entered from below.
    EXPECT_FALSE(ladder->bottomTrigger->collider->enabled());
  }
}

// With raised ground behind floor 0's ladder, the baker pushed up the joystick climbs it, the
// signs stand beside him on the way, and pushed back he climbs down again.
TEST(MainLevelLadders, TheBakerClimbsUpToARaisedWorkAreaAndBackDown) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()});
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(5);
  bakery::WorldTile* floor = game.world()->tile(0);
  ASSERT_NE(floor, nullptr);
  bakery::Ladder* ladder = floor->ladder.get();
  ASSERT_NE(ladder, nullptr);
  const glm::vec3 at = ladder->transform().position();
  plat::GameObject& area = game.scene().createObject("WorkArea");
  area.setLayer(bakery::Constants::layerGround);
  // The box is 2.4 high and 4 deep around this centre, so it reaches from the ladder's foot up to
  // 2.4 and from the ladder's z to 4 behind it.
  area.transform().setPosition(at + glm::vec3(0, 1.2f, 2.0f));
  area.addComponent<plat::BoxCollider>(glm::vec3(3.0f, 2.4f, 4.0f));
  game.steps(1);
  // Measures from 3.4, which is 1 above the block's top, and must find a height of 2.4.
  ladder->alignTriggers(at.y + 3.4f);
  ASSERT_TRUE(ladder->active());
  ASSERT_NEAR(ladder->currentHeight(), 2.4f, 0.01f);

  plat::GameObject* body = game.world()->currentPlayer();
  ASSERT_NE(body, nullptr);
  auto* baker = body->getComponent<bakery::Player>();
  // Starts him 1.6 in front of the ladder, on the side away from the block.
  body->transform().setPosition(at + glm::vec3(0, 0, -1.6f));
  baker->ground(at.y + 1.0f);
  game.steps(2);
  bakery::JoyStickSO& stick = content::UnitKit::of(game.scene()).joyStick;
  stick.touchOn();
  stick.touchMove({0.0f, 1.0f});
  bool climbed = false, signs = false;
  for (int i = 0; i < 400 && !climbed; ++i) {
    game.steps(1);
    // Looked at on each step and remembered, because the signs need only show during the climb.
    for (bakery::HeightSign* s : ladder->signs())
      if (s && s->gameObject().activeInHierarchy()) signs = true;
    // Height alone would also be true near the top rung, so he must have left the ladder too. The
    // limit of 2.3 is 0.1 below the block's top.
    climbed = !baker->usingLadder() && body->transform().position().y > at.y + 2.3f;
  }
  ASSERT_TRUE(climbed) << "at y " << body->transform().position().y;
  game.picture("main-ladder-top.png");
  EXPECT_TRUE(signs) << "height signs beside the climbing baker";
  EXPECT_GT(body->transform().position().z, at.z) << "stepped off onto the work area";

  // The touch is not released in between; the same touch now points the other way.
  stick.touchMove({0.0f, -1.0f});
  bool down = false;
  for (int i = 0; i < 600 && !down; ++i) {
    game.steps(1);
    // Down means off the ladder, within 0.1 of its foot and in front of it. The loop allows 600
    // steps, 12 s.
    down = !baker->usingLadder() && body->transform().position().y < at.y + 0.1f &&
           body->transform().position().z < at.z;
  }
  stick.touchOff();
  EXPECT_TRUE(down) << "at " << body->transform().position().y << ", "
                    << body->transform().position().z - at.z;
}

}  // namespace
