#include <string>

#include <gtest/gtest.h>

#include "content/levels/GameRun.h"
#include "content/units/UnitKit.h"
#include "content/world/FloorSign.h"
#include "game/production/Oven.h"
#include "game/production/Pan.h"
#include "game/units/Player.h"
#include "game/world/BakeryTile.h"
#include "game/world/BakeryWorld.h"
#include "game/world/GameLoopInfo.h"
#include "game/world/GameLoopInfoUnlocked.h"
#include "game/world/UnlockStep.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "tests/content/production/OvenFloor.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// One floor with its oven and its sign.
struct SignedFloor : content::testing::OvenFloor {
  SignedFloor() : OvenFloor({.display = plat::EngineOptions::Display::None, .seed = 5}) {
    if (!engine.started()) return;
    build([this](plat::GameObject& floorObj) {
      FloorSign::Wiring sw;
      sw.progress = &progress;
      sign = &FloorSign::build(engine.scene(), *floor, floorObj.transform(), {0, 1.3f, 3.0f}, 2.4f,
                               sw);
    });
  }

  std::string text(const char* path) const {
    plat::Transform* t = sign->transform().find(path);
    const plat::Label* l = t ? t->gameObject().getComponentInChildren<plat::Label>(true) : nullptr;
    return l ? l->text() : "<none>";
  }
  std::string ovenText(const char* name) const {
    plat::Transform* t = oven->transform().find(name);
    const plat::Label* l = t ? t->gameObject().getComponentInChildren<plat::Label>(true) : nullptr;
    return l ? l->text() : "<none>";
  }
  bakery::GameLoopInfoUnlocked* frame(int i) const {
    plat::Transform* t = sign->transform().find("Frame" + std::to_string(i + 1));
    return t ? t->gameObject().getComponent<bakery::GameLoopInfoUnlocked>() : nullptr;
  }
  bool shown(const char* name) const {
    plat::Transform* t = sign->transform().find(name);
    return t && t->gameObject().activeInHierarchy();
  }

  bakery::GameLoopInfo* sign = nullptr;
};

TEST(FloorSign, ADeliveredPanCountsDownTheNextStep) {
  SignedFloor f;
  ASSERT_TRUE(f.engine.started()) << f.engine.error();
  EXPECT_EQ(f.floor->loopInfo.get(), f.sign);
  // A new floor: five pans to the first step, the counter on its place, the others locked.
  EXPECT_EQ(f.text("Pending"), "5");
  EXPECT_FLOAT_EQ(f.sign->counterX(), bakery::GameLoopInfo::kLeft);
  EXPECT_EQ(f.ovenText("ProductName"), "1. Cookie");

  f.oven->activate();
  f.engine.steps(2);
  // While the pan slides out the oven shows the count it is reaching.
  EXPECT_TRUE(f.oven->doneMessage.get()->activeInHierarchy());
  EXPECT_EQ(f.ovenText("PanCount"), "锅 1");
  EXPECT_EQ(f.text("Pending"), "5");  // counted at the end of the slide, not its start
  f.engine.steps(40);
  EXPECT_EQ(f.record.pans, 1);
  EXPECT_FALSE(f.oven->doneMessage.get()->activeInHierarchy());
  EXPECT_EQ(f.text("Pending"), "4");
}

struct SignCase {
  int pans;
  const char* pending;
  int reached;      // frames shown as reached, from the left
  float counterAt;  // 0: no counter, every step is reached
};

TEST(FloorSign, FollowsThePanCountThroughTheSteps) {
  SignedFloor f;
  ASSERT_TRUE(f.engine.started()) << f.engine.error();
  const float xs[] = {bakery::GameLoopInfo::kLeft, bakery::GameLoopInfo::kMiddle1,
                      bakery::GameLoopInfo::kMiddle2, bakery::GameLoopInfo::kRight};
  const char* names[] = {"Gold", "Cashier", "Office", "Portal"};
  const SignCase cases[] = {
      {3, "2", 0, xs[0]},  {4, "1", 0, xs[0]},   // the sign shows level = pans + 1
      {5, "5", 1, xs[1]},  {11, "9", 2, xs[2]},  // five pans reach the first step
      {39, "1", 3, xs[3]}, {40, "1", 4, 0},      // all reached: the count stays as it was
      {60, "1", 4, 0},
  };
  int pans = 0;
  for (const SignCase& c : cases) {
    f.oven->debugAdvanceLevels(c.pans - pans);
    pans = c.pans;
    SCOPED_TRACE("pans " + std::to_string(pans));
    EXPECT_EQ(f.text("Pending"), c.pending);
    EXPECT_EQ(f.shown("Counter"), c.counterAt != 0);
    if (c.counterAt != 0) {
      EXPECT_FLOAT_EQ(f.sign->counterX(), c.counterAt);
    }
    for (int i = 0; i < bakery::GameLoopInfo::kFrames; ++i) {
      bakery::GameLoopInfoUnlocked* fr = f.frame(i);
      ASSERT_NE(fr, nullptr);
      const bool next = i == c.reached;
      EXPECT_EQ(fr->gameObject().activeSelf(), !next) << "frame " << i;
      if (next) continue;
      EXPECT_EQ(fr->unlocked(), i < c.reached) << "frame " << i;
      EXPECT_FLOAT_EQ(fr->x(), xs[i]);
      if (i < c.reached) {
        EXPECT_EQ(f.text(("Frame" + std::to_string(i + 1)).c_str()), names[i]);
      }
    }
  }
}

TEST(FloorSign, StepIconsFallBackToTheStar) {
  EXPECT_EQ(FloorSign::stepIcon("goldPan"), plat::Icon::kCookie);
  EXPECT_EQ(FloorSign::stepIcon("portal"), plat::Icon::kArrow);
  EXPECT_EQ(FloorSign::stepIcon("no such sprite"), plat::Icon::kStar);
}

// Floor 0 of the main level with a few pans baked, as a phone shows it.
TEST(FloorSignPicture, FloorZeroShowsItsSign) {
  testsupport::GameLevel game({.seed = 3});
  if (!game.started()) GTEST_SKIP() << game.error();
  plat::Scene& s = game.scene();
  game.steps(60);
  bakery::BakeryWorld* world = game.world();
  ASSERT_NE(world, nullptr);
  auto* floor0 = dynamic_cast<bakery::BakeryTile*>(world->tile(0));
  ASSERT_NE(floor0, nullptr);
  auto* oven = floor0->gameObject().getComponentInChildren<bakery::Oven>();
  ASSERT_NE(oven, nullptr);
  // The first pan uncovers floor 0's sign; at seven the golden pans are reached.
  oven->debugAdvanceLevels(1);
  oven->debugAdvanceLevels(6);
  game.steps(30);
  // The golden pans' window closes, so the floor is seen.
  if (plat::GameObject* w = s.find("UnlockStep"))
    if (auto* step = w->getComponent<bakery::UnlockStep>()) step->close();
  game.steps(40);
  bakery::GameLoopInfo* sign = floor0->loopInfo.get();
  ASSERT_NE(sign, nullptr);
  EXPECT_TRUE(sign->transform().find("Container")->gameObject().activeInHierarchy());
  EXPECT_EQ(sign->stepShown(), 1);
  game.picture("floor0-sign.png");

  // Up at the oven while a baked pan comes out: the product's name and the pan count.
  plat::GameObject* baker = s.find("Player");
  ASSERT_NE(baker, nullptr);
  auto* player = baker->getComponent<bakery::Player>();
  const glm::vec3 spot = oven->deliverPan()->transform().position() - glm::vec3(0, 0, 1.4f);
  player->startMoving();
  for (int i = 0; i < 300; ++i) {
    glm::vec3 d = spot - baker->transform().position();
    d.y = 0;
    if (glm::length(d) < 0.2f) break;
    player->moveTowards(glm::normalize(glm::vec2(d.x, d.z)));
    game.steps(1);
  }
  player->stopMoving();
  game.steps(20);
  oven->activate();
  game.steps(6);
  EXPECT_TRUE(oven->delivering());
  const plat::Image shot = game.shot();
  game.picture("floor0-oven.png");
  // Both pills carry their white text: the name ("1. 曲奇") and the pan count.
  for (const char* pill : {"ProductName", "PanCount"}) {
    SCOPED_TRACE(pill);
    plat::Transform* t = oven->transform().find(pill);
    ASSERT_NE(t, nullptr);
    plat::GameObject* camObj = t->gameObject().getComponent<plat::Canvas>()->camera();
    ASSERT_NE(camObj, nullptr);
    const glm::vec3 at = camObj->getComponent<plat::Camera>()->worldToScreenPoint(t->position());
    int white = 0;
    for (int y = static_cast<int>(at.y) - 12; y <= static_cast<int>(at.y) + 12; ++y)
      for (int x = static_cast<int>(at.x) - 60; x <= static_cast<int>(at.x) + 60; ++x) {
        if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
        const size_t i = (static_cast<size_t>(shot.height - 1 - y) * shot.width + x) * 4;
        white += shot.rgba[i] > 235 && shot.rgba[i + 1] > 235 && shot.rgba[i + 2] > 235;
      }
    EXPECT_GT(white, 40);
  }
}

}  // namespace
}  // namespace content
