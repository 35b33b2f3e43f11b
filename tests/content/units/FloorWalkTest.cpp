#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "content/levels/GameRun.h"
#include "content/levels/MainLoader.h"
#include "content/units/UnitKit.h"
#include "content/units/UnitsSetup.h"
#include "content/world/FloorTemplate.h"
#include "content/world/WorldKit.h"
#include "content/world/WorldTemplate.h"
#include "game/core/BakeryTileStatus.h"
#include "game/core/Database.h"
#include "game/core/events/Move.h"
#include "game/units/Player.h"
#include "game/units/Way.h"
#include "game/units/WayManager.h"
#include "game/world/World.h"
#include "game/world/WorldTile.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/render/Image.h"

namespace content {
namespace {

// The main level as the game builds it, with the baker, the following camera and the joystick,
// on a save where floors 0 to `unlocked` - 1 are bought.
void buildBakerLevel(plat::Scene& s, int unlocked) {
  GameRun* run = GameRun::of(s);
  if (!run) return;
  for (int i = 0; i <= unlocked; ++i) {
    bakery::BakeryTileStatus r;
    r.unlocked = i < unlocked;
    r.bakedGood = i % 8;
    run->database().save("wt", i, r);
  }
  s.createObject("Move").addComponent<bakery::Move>();
  WorldKit& kit = run->kit();
  const GameData& data = run->data();
  bakery::WorldAssets a;
  a.database = &run->database();
  a.gameStatus = &run->gameStatus();
  a.config = &data.world;
  a.priceFormula = &data.floorPrices;
  a.colorProfile = data.profileList();
  a.productList = &data.products;
  a.stepList = &data.steps;
  a.progressSteps = const_cast<bakery::ProgessSO*>(&data.progress);
  a.tileShape = &data.floorShape;
  a.tileTemplate = FloorTemplate::make(kit);
  a.signals = &kit.signals;
  a.variables = &kit.variables;
  bakery::WorldLinks links;
  links.random = s.service<plat::Random>();
  UnitsSetup::addTo(s, a, kit, *run);
  s.createObject("Loader").addComponent<MainLoader>(WorldTemplate::make(kit, a, links),
                                                    run->share());
}

struct BakerRun {
  explicit BakerRun(int unlocked) {
    plat::EngineOptions o;
    o.display = plat::EngineOptions::Display::Offscreen;
    o.sound = false;
    o.dataDir = "-";
    o.seed = 3;
    std::string error;
    engine = plat::Engine::create(o, error);
    if (!engine) return;
    engine->scene().registerLevel("Baker",
                                  [unlocked](plat::Scene& s) { buildBakerLevel(s, unlocked); });
    engine->scene().loadLevel("Baker");
    engine->scene().applyPendingLevel();
    engine->loop().runSteps(2);
  }
  ~BakerRun() {
    if (engine) engine->shutdown();
  }
  bakery::World* world() { return engine->scene().service<bakery::World>(); }
  plat::GameObject* player() { return world() ? world()->currentPlayer() : nullptr; }
  plat::Transform* rig() { return UnitKit::of(engine->scene()).cameraRig.value(); }
  std::unique_ptr<plat::Engine> engine;
};

TEST(BakerOnFloorZero, StandsThereSeenFromTheGameCamera) {
  BakerRun run(2);
  if (!run.engine) GTEST_SKIP() << "no offscreen GL here";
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

  run.engine->loop().runSteps(60);
  const glm::vec3 offset = run.rig()->position() - p->transform().position();
  EXPECT_NEAR(offset.y, 9.0f, 0.05f);
  EXPECT_NEAR(offset.z, -7.0f, 0.05f);
  const plat::Image picture = run.engine->renderer().readPixels();
  EXPECT_EQ(picture.writePng(std::string(BAKERY_BINARY_DIR) + "/baker-floor0.png"), "");
}

// Walks right from floor 0 onto floor 4 and back with the joystick's broadcast: the ring
// recycles under the baker, and neither the baker nor the camera jumps at a shift.
TEST(BakerFloorWalk, AcrossFourBridgesAndBack) {
  BakerRun run(5);
  if (!run.engine) GTEST_SKIP() << "no offscreen GL here";
  bakery::World* w = run.world();
  ASSERT_NE(w, nullptr);
  plat::GameObject* p = run.player();
  ASSERT_NE(p, nullptr);
  auto* player = p->getComponent<bakery::Player>();
  bakery::JoyStickSO& stick = UnitKit::of(run.engine->scene()).joyStick;
  const float d = w->tileDistance();
  run.engine->loop().runSteps(30);

  auto walkTo = [&](int floorNo, float dir) {
    stick.touchOn();
    stick.touchMove({dir, 0.0f});
    glm::vec3 last = p->transform().position();
    glm::vec3 lastOffset = run.rig()->position() - last;
    int shifts = 0;
    for (int i = 0; i < 3000; ++i) {
      run.engine->loop().runSteps(1);
      const glm::vec3 at = p->transform().position();
      float step = at.x - last.x;
      if (std::abs(step) > 1.0f) {
        // The floating origin moved: exactly one tile distance back, nothing else.
        ++shifts;
        EXPECT_NEAR(std::abs(step), d, 0.2f);
        step -= step > 0 ? d : -d;
      }
      EXPECT_LE(std::abs(step), player->walkSpeed * 0.02f + 1e-3f) << "tick " << i;
      const glm::vec3 offset = run.rig()->position() - at;
      EXPECT_LT(glm::length(offset - lastOffset), 0.12f) << "camera jumped at tick " << i;
      last = at;
      lastOffset = offset;
      bakery::WorldTile* t = w->tile(floorNo);
      if (w->playerTileNo() == floorNo && t && std::abs(at.x - t->x()) < 0.3f) break;
    }
    stick.touchOff();
    run.engine->loop().runSteps(5);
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
