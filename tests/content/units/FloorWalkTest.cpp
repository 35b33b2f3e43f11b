#include <cmath>

#include <gtest/gtest.h>

#include "content/units/UnitKit.h"
#include "game/units/JoyStickSO.h"
#include "game/units/Player.h"
#include "game/units/Way.h"
#include "game/units/WayManager.h"
#include "game/world/WorldTile.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// The main level as the app runs it, on a save where floors 0 to `unlocked` - 1 are bought.
struct BakerRun : testsupport::GameLevel {
  explicit BakerRun(int unlocked)
      : GameLevel({.seed = 3}, {.before = testsupport::boughtFloors(unlocked)}) {
    if (started()) steps(2);
  }
  plat::GameObject* player() { return world() ? world()->currentPlayer() : nullptr; }
  plat::Transform* rig() { return UnitKit::of(scene()).cameraRig.value(); }
};

TEST(BakerOnFloorZero, StandsThereSeenFromTheGameCamera) {
  BakerRun run(2);
  if (!run.started()) GTEST_SKIP() << run.error();
  plat::GameObject* p = run.player();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->getComponent<bakery::Player>(), nullptr);
  ASSERT_NE(run.rig(), nullptr);
  // Every floor carries its ways.
  bakery::WorldTile* floor = run.world()->tile(0);
  ASSERT_NE(floor, nullptr);
  auto* ways = floor->gameObject().getComponentInChildren<bakery::WayManager>();
  ASSERT_NE(ways, nullptr);
  EXPECT_EQ(ways->workWays(), 4);
  EXPECT_GT(ways->wayEnter->calcDistance(), 1.0f);

  run.steps(60);
  const glm::vec3 offset = run.rig()->position() - p->transform().position();
  EXPECT_NEAR(offset.y, 9.0f, 0.05f);
  EXPECT_NEAR(offset.z, -7.0f, 0.05f);
  run.picture("baker-floor0.png");
}

// Walks right from floor 0 onto floor 4 and back with the joystick's broadcast: the ring
// recycles under the baker, and neither the baker nor the camera jumps at a shift.
TEST(BakerFloorWalk, AcrossFourBridgesAndBack) {
  BakerRun run(5);
  if (!run.started()) GTEST_SKIP() << run.error();
  bakery::BakeryWorld* w = run.world();
  ASSERT_NE(w, nullptr);
  plat::GameObject* p = run.player();
  ASSERT_NE(p, nullptr);
  auto* player = p->getComponent<bakery::Player>();
  bakery::JoyStickSO& stick = UnitKit::of(run.scene()).joyStick;
  const float d = w->tileDistance();
  run.steps(30);

  auto walkTo = [&](int floorNo, float dir) {
    stick.touchOn();
    stick.touchMove({dir, 0.0f});
    glm::vec3 last = p->transform().position();
    glm::vec3 lastOffset = run.rig()->position() - last;
    int shifts = 0;
    for (int i = 0; i < 3000; ++i) {
      run.steps(1);
      const glm::vec3 at = p->transform().position();
      float step = at.x - last.x;
      const bool shifted = std::abs(step) > 1.0f;
      if (shifted) {
        // The floating origin moved: exactly one tile distance back, nothing else.
        ++shifts;
        EXPECT_NEAR(std::abs(step), d, 0.2f);
        step -= step > 0 ? d : -d;
      }
      EXPECT_LE(std::abs(step), player->walkSpeed * 0.02f + 1e-3f) << "tick " << i;
      // The origin moves along x. Passing a register zooms the camera out and back, which
      // changes its height and distance; across the walk it trails the baker smoothly.
      const glm::vec3 offset = run.rig()->position() - at;
      EXPECT_LT(std::abs(offset.x - lastOffset.x), 0.12f) << "camera jumped at tick " << i;
      if (shifted) {
        EXPECT_LT(glm::length(offset - lastOffset), 0.12f) << "camera jumped at shift " << i;
      }
      last = at;
      lastOffset = offset;
      bakery::WorldTile* t = w->tile(floorNo);
      if (w->playerTileNo() == floorNo && t && std::abs(at.x - t->x()) < 0.3f) break;
    }
    stick.touchOff();
    run.steps(5);
    return shifts;
  };

  EXPECT_EQ(walkTo(4, 1.0f), 3);
  EXPECT_EQ(w->playerTileNo(), 4);
  EXPECT_EQ(w->leftTile(), 3);
  for (int n = 3; n <= 5; ++n) {
    ASSERT_NE(w->tile(n), nullptr) << n;
    EXPECT_NEAR(w->tile(n)->x(), (n - 3) * d, 1e-3f) << "near the origin";
  }
  EXPECT_NEAR(p->transform().position().x, d, 0.3f);

  EXPECT_EQ(walkTo(0, -1.0f), 3);
  EXPECT_EQ(w->playerTileNo(), 0);
  EXPECT_EQ(w->leftTile(), 0);
  EXPECT_NEAR(w->tile(0)->x(), 0.0f, 1e-3f);
  EXPECT_NEAR(p->transform().position().x, 0.0f, 0.3f);
}

}  // namespace
}  // namespace content
