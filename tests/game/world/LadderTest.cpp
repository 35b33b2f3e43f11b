/*
 * Tests the ladder between a floor and a raised work area: its mesh, how its height is measured,
 * the climb or elevator ride along it, and the signs beside it. make() wires a Ladder with
 * triggers, a model and templates; it stays inactive until alignTriggers() has measured a height
 * above zero between the two triggers. After that a LadderTicket carries a unit's progress and
 * direction from one ascend() call to the next, and recycle() puts signs and platforms away. The
 * mesh tests need no scene and ask LadderSO directly.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/units/Unit.h"
#include "game/world/ElevatorPlatform.h"
#include "game/world/HeightSign.h"
#include "game/world/Ladder.h"
#include "game/world/LadderSO.h"
#include "game/world/LadderTrigger.h"
#include "game/world/WorldTile.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/units/UnitFixture.h"

namespace bakery::testing {
namespace {

TEST(LadderMesh, ALadderFrom0To3BuildsTenRungsFrom3Down) {
  LadderSO profile;
  // Built for the top 3.3 of a ladder from 0 to 3, as the ladder does.
  EXPECT_EQ(profile.rungCapacity(3.3f, 0.0f), 11);
  auto mesh = profile.createLadder(3.3f, 0.0f);
  EXPECT_EQ(mesh->vertices().size(), 8u * 10u + 32u);
  EXPECT_EQ(mesh->triangles(0).size(), 12u * 10u + 48u);
  // Whole hundredths make equal heights compare equal, which raw floats in a set might not. The
  // bounds leave out vertices at the very bottom and at the top of 3.3.
  std::set<int> rungs;  // heights of the rungs' top faces, in hundredths
  for (const glm::vec3& v : mesh->vertices())
    if (v.y > 0.01f && v.y < 3.29f) rungs.insert(static_cast<int>(std::lround(v.y * 100.0f)));
  EXPECT_EQ(*rungs.rbegin(), 300);
  EXPECT_EQ(*rungs.begin(), 25) << "the lowest rung at 0.3 reaches down to 0.25";
  // Tops at 0.3, 0.6 and so on up to 3.0, with front edges reaching 0.05 lower, give 20 different
  // heights.
  EXPECT_EQ(rungs.size(), 20u) << "ten rungs, a top and a front edge each";
  EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
}

TEST(LadderMesh, AnElevatorHas48VerticesInTwoSubMeshes) {
  LadderSO profile;
  auto mesh = profile.createElevator(30.0f, 0.0f);
  EXPECT_EQ(mesh->vertices().size(), 48u);
  ASSERT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->triangles(0).size(), 16u * 3u);
  EXPECT_EQ(mesh->triangles(1).size(), 4u * 3u);
}

// A floor at 0 with a work area raised to 2.4 behind z = 0; the ladder stands at its edge
// facing +z, its top trigger on the work area, the bottom one on the floor in front.
class LadderTest : public UnitFixture {
 protected:
  LadderTest() {
    ground(0, 5, 20, 10);                                                   // the floor, z 0 to 10
    box("Work area", {0, 1.2f, -2}, {6, 2.4f, 4}, Constants::layerGround);  // top at 2.4
    // Its x range of 14 to 16 lies beyond the floor's -10 to 10, so a ray cast there meets the pit
    // and not the floor.
    box("Pit", {15, -1.5f, 2}, {2, 1, 2}, Constants::layerGround);          // top at -1
    tile_ = &scene_.createObject("Floor").addComponent<WorldTile>();
  }

  // Builds a ladder that is not yet aligned. The object is kept inactive while it is wired and
  // switched on last, so the ladder becomes active with its tile, intervals and triggers already
  // set.
  Ladder& make(float topX = 0.0f, float topZ = -0.5f, bool withSigns = true) {
    plat::GameObject& o = scene_.createObject("Ladder");
    o.setActive(false);
    ladder_ = &o.addComponent<Ladder>();
    Ladder& l = *ladder_;
    l.tile.reset(tile_);
    l.ladderProfile = &profile_;
    l.heightSignInterval = &interval_;
    l.layerHeight = &layerHeight_;
    l.playerTile = &playerTile_;
    l.playerTrans = &playerTrans_;
    auto trigger = [&](const char* name, glm::vec3 at, bool up, glm::vec3 fwd) -> LadderTrigger& {
      plat::GameObject& t = scene_.createObject(name, &o.transform());
      t.transform().setPosition(at);
      t.transform().setForward(fwd);
      auto& box = t.addComponent<plat::BoxCollider>(glm::vec3(0.8f, 0.5f, 0.4f));
      box.setTrigger(true);
      auto& lt = t.addComponent<LadderTrigger>();
      lt.ladder.reset(&l);
      lt.collider.reset(&box);
      lt.up = up;
      return lt;
    };
    l.topTrigger.reset(&trigger("Top", {topX, 3.0f, topZ}, false, {0, 0, 1}));
    // The bottom trigger leads up, and its forward of -z points at the ladder, the same facing
    // that the boarding test accepts.
    l.bottomTrigger.reset(&trigger("Bottom", {0, 0.5f, 0.6f}, true, {0, 0, -1}));
    plat::GameObject& model = scene_.createObject("Model", &o.transform());
    l.ladderModel.reset(&model.addComponent<plat::MeshRenderer>());
    l.platformTemplate = plat::Template("platform", [](plat::Scene& s) -> plat::GameObject& {
      plat::GameObject& p = s.createObject("platform");
      p.addComponent<ElevatorPlatform>();
      return p;
    });
    if (withSigns)
      l.heightSignTemplate = plat::Template("sign", [](plat::Scene& s) -> plat::GameObject& {
        plat::GameObject& p = s.createObject("sign");
        p.addComponent<plat::RectTransform>();
        auto& h = p.addComponent<HeightSign>();
        plat::GameObject& text = s.createObject("height", &p.transform());
        text.addComponent<plat::RectTransform>();
        h.height.reset(&text.addComponent<plat::Label>());
        return p;
      });
    o.setActive(true);
    return l;
  }

  // The labels of the signs shown, with their heights.
  std::vector<std::pair<std::string, float>> shownSigns() const {
    std::vector<std::pair<std::string, float>> out;
    // signs() can hold empty entries and signs that are switched off; both are passed over.
    for (HeightSign* s : ladder_->signs())
      if (s && s->gameObject().activeSelf())
        out.emplace_back(s->text(), s->transform().position().y);
    // Sorted by height, so the expected labels do not depend on the order in which the ladder
    // keeps its signs.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return out;
  }

  LadderSO profile_;
  VariableFloatSO interval_{2.0f};
  VariableFloatSO layerHeight_{0.3f};
  VariableRefSO<WorldTile> playerTile_;
  VariableTransformSO playerTrans_;
  WorldTile* tile_ = nullptr;
  Ladder* ladder_ = nullptr;
};

TEST_F(LadderTest, NeverAlignedItStaysInactive) {
  Ladder& l = make();
  // The object itself is on, but without a measured height the ladder counts as inactive and its
  // model and trigger stay off.
  EXPECT_FALSE(l.active());
  EXPECT_FALSE(l.ladderModel->gameObject().activeSelf());
  EXPECT_FALSE(l.bottomTrigger->collider->enabled());
  EXPECT_EQ(tile_->ladder.get(), &l) << "the floor knows its ladder";
  EXPECT_EQ(l.deltaLayer(), 2);
  // Signs stand two layers of 0.3 apart.
  EXPECT_FLOAT_EQ(l.deltaY(), 0.6f);
}

struct AlignCase {
  const char* name;
  float h;          // where the rays start
  glm::vec2 topAt;  // the top trigger's x, z
  bool active;
  float height;
};

TEST_F(LadderTest, AligningMeasuresFromTheGroundBelowBothTriggers) {
  const AlignCase cases[] = {
      {"normal", 3.4f, {0, -0.5f}, true, 2.4f},
      {"both on the floor", 3.4f, {0, 2.0f}, false, 0.0f},
      {"the top below the bottom", 3.4f, {15, 2.0f}, false, 0.0f},  // over the pit
      {"a ray that hits nothing", 3.4f, {30, -0.5f}, true, 3.0f},   // the top stays at 3.0
  };
  for (const AlignCase& c : cases) {
    Ladder& l = make(c.topAt.x, c.topAt.y);
    // The height is the ground under the top trigger minus the ground under the bottom one, held
    // at zero or more: 2.4 - 0 in the first case, while over the pit -1 - 0 gives 0. Where a ray
    // finds no ground the trigger keeps its own altitude, hence 3.0 in the last case.
    l.alignTriggers(c.h);
    EXPECT_GE(l.currentHeight(), 0.0f) << c.name << " top " << l.top() << " bottom " << l.bottom();
    EXPECT_EQ(l.active(), c.active) << c.name;
    EXPECT_NEAR(l.currentHeight(), c.height, 1e-3f) << c.name;
    EXPECT_EQ(l.ladderModel->gameObject().activeSelf(), c.active) << c.name;
    EXPECT_EQ(l.topTrigger->collider->enabled(), c.active) << c.name;
    EXPECT_EQ(l.ladderModel->mesh() != nullptr, c.active) << c.name << ": no mesh for no height";
    if (c.active) {
      EXPECT_NEAR(tile_->groundDetectorAltitude, l.top() + 1.0f, 1e-3f) << c.name;
    }
    scene_.destroy(l.gameObject());
    // Flushed at once, so this ladder and its triggers are gone before the next round builds its
    // own.
    scene_.flushDestroyed();
  }
}

TEST_F(LadderTest, AnElevatorOf30RidesInFourSecondsEasedAtBothEnds) {
  Ladder& l = make();
  l.enableElevator(true, 3.4f);
  // A 30-high shaft: bottom 0, measured top moved to 30 by hand.
  l.topTrigger->transform().setPosition({0, 30, -0.5f});
  // Its top is at 30, under the moved trigger; the rays have to start above it, hence 31.
  box("Tower", {0, 15, -0.5f}, {1, 30, 1}, Constants::layerGround);
  l.alignTriggers(31.0f);
  ASSERT_NEAR(l.currentHeight(), 30.0f, 1e-3f);
  Unit& u = unit({0, 0, 0.25f});
  LadderTicket t;
  t.unit.reset(&u);
  t.direction = 1;
  // For an elevator the progress runs in seconds, here from 0 at the bottom to 4 at the top.
  t.progress = l.ticketProgress(0.0f);
  bool changed = false;
  const glm::vec3 upward = u.transform().forward();
  auto ride = [&](float seconds) {
    bool done = false;
    // Adding 0.5 rounds to the nearest tick, since the division may come out just under a whole
    // number. The loop ends early once the ride is done.
    for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f) && !done; ++i)
      done = l.ascend(t, 0.02f, upward, changed);
    return done;
  };
  EXPECT_FALSE(ride(1.0f));
  // A quarter of the time gives 5.625, where an even speed would give 7.5, so the start is slow.
  // Half the time gives half the height.
  EXPECT_NEAR(u.transform().position().y, 5.625f, 0.01f);
  EXPECT_NE(t.platform.get(), nullptr) << "the ride took a platform";
  EXPECT_FALSE(ride(1.0f));
  EXPECT_NEAR(u.transform().position().y, 15.0f, 0.01f);
  EXPECT_TRUE(ride(2.1f));
  EXPECT_FLOAT_EQ(u.transform().position().y, 30.0f);
  EXPECT_EQ(t.platform.get(), nullptr) << "released at the end";

  // Halfway down again, then reversed: the ride runs back and ends at the bottom.
  t.progress = 2.0f;
  t.direction = 1;
  // 50 ticks take the progress from 2 s to 3 s.
  for (int i = 0; i < 50; ++i) l.ascend(t, 0.02f, upward, changed);
  bool done = false;
  int stepsBack = 0;
  // The opposite facing turns the ticket round, and the progress runs back to 0: 3 s / 0.02 s =
  // 150 ticks. The bound of 400 ends the loop if the ride never finishes.
  for (; stepsBack < 400 && !done; ++stepsBack) done = l.ascend(t, 0.02f, -upward, changed);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(u.transform().position().y, 0.0f);
  EXPECT_NEAR(stepsBack, 150, 2) << "3 s back from 3 s into the ride";
  EXPECT_FLOAT_EQ(Ladder::ladderTime(30.0f, 2.0f, true), 8.0f);
  // A plain ladder takes height over speed, 2.4 / 2 = 1.2 s; the line after it pins that no height
  // and no speed give 0 and not 0 / 0.
  EXPECT_FLOAT_EQ(Ladder::ladderTime(2.4f, 2.0f, false), 1.2f);
  EXPECT_FLOAT_EQ(Ladder::ladderTime(0.0f, 0.0f, false), 0.0f);
}

TEST_F(LadderTest, ALadderIsClimbedAtTheUnitsSpeedToEitherEnd) {
  Ladder& l = make();
  l.alignTriggers(3.4f);
  Unit& u = unit({0, 0, 0.25f});
  LadderTicket t;
  t.unit.reset(&u);
  t.speed = 2.0f;
  bool changed = false;
  const glm::vec3 fwd = u.transform().forward();
  // Counts the ticks that did not finish the climb: 1.2 s are 60 ticks, give or take one for
  // rounding.
  int n = 0;
  while (n < 200 && !l.ascend(t, 0.02f, fwd, changed)) ++n;
  EXPECT_NEAR(n, 60, 1) << "2.4 at 2 a second";
  EXPECT_FALSE(changed);
  // The climb had ended at the top, yet the same ticket can go back: ascend() reports the turn
  // through changed and is unfinished again.
  EXPECT_TRUE(!l.ascend(t, 0.02f, -fwd, changed) && changed) << "turning back flips the climb";
  EXPECT_EQ(t.direction, -1);
}

struct SignCase {
  const char* name;
  float bottom, top, y;
  std::vector<std::string> labels;
  float firstAt;
};

TEST_F(LadderTest, SignsStandBesideThePlayerUpToTheLaddersTop) {
  // Signs are 0.6 apart and labelled in layers of 0.3 from the ladder's bottom. At 2.5 the player
  // has passed the sign at 2.4, and the four shown start one lower, at 1.8, which is layer 6. With
  // the bottom at 3, a sign at 6.6 is 3.6 up and so reads 12. Above the top only 4.8 and 5.4 are
  // shown, as the next would stand at 6.0, the very end of the ladder.
  const SignCase cases[] = {
      {"2.5 up a 6-high ladder", 0, 6, 2.5f, {"6", "8", "10", "12"}, 1.8f},
      {"at the bottom", 0, 6, 0.0f, {"2", "4", "6", "8"}, 0.6f},
      {"above the top: two fit", 0, 6, 7.0f, {"16", "18"}, 4.8f},
      {"a bottom at 3", 3, 9, 7.5f, {"12", "14", "16", "18"}, 6.6f},
  };
  for (const SignCase& c : cases) {
    // These boxes stay from round to round. That works because no case is lower than the one
    // before it: rays from top + 1 meet the current heights first. Keep that order when adding
    // cases.
    box("Base", {20, c.bottom - 0.5f, 0.6f}, {2, 1, 2}, Constants::layerGround);
    box("Top", {20, c.top - 0.5f, -0.5f}, {2, 1, 0.4f}, Constants::layerGround);
    Ladder& l = make(20, -0.5f);
    l.bottomTrigger->transform().setPosition({20, c.bottom + 0.5f, 0.6f});
    l.alignTriggers(c.top + 1.0f);
    ASSERT_NEAR(l.currentHeight(), c.top - c.bottom, 1e-3f) << c.name;
    l.playerAltitudeChanged(c.y);
    const auto shown = shownSigns();
    std::vector<std::string> labels;
    for (auto& s : shown) labels.push_back(s.first);
    EXPECT_EQ(labels, c.labels) << c.name;
    if (!shown.empty()) {
      EXPECT_NEAR(shown.front().second, c.firstAt, 1e-3f) << c.name;
    }
    l.recycle();
    EXPECT_TRUE(shownSigns().empty()) << c.name << ": recycled, the signs go";
    scene_.destroy(l.gameObject());
    scene_.flushDestroyed();
  }
}

TEST_F(LadderTest, AUnitFacingTheLadderIsTakenOnAndOneFacingAwayOrJumpingIsNot) {
  Ladder& l = make();
  l.alignTriggers(3.4f);
  LadderTrigger& bottom = *l.bottomTrigger;
  struct Case {
    const char* name;
    glm::vec3 facing;
    bool jump;
    bool taken;
  };
  // Measured against (0, 0, -1), the second facing has a cosine of 0.8, about 37 degrees off, and
  // is accepted; the third has 0.6, about 53 degrees, and is refused. The limit lies between them.
  for (const Case c : {Case{"facing the ladder", {0, 0, -1}, false, true},
                       Case{"within the angle", {0.6f, 0, -0.8f}, false, true},
                       Case{"outside the angle", {0.8f, 0, -0.6f}, false, false},
                       Case{"jumping", {0, 0, -1}, true, false}}) {
    Unit& u = unit({0, 0, 1.0f});
    u.transform().setForward(c.facing);
    if (c.jump) u.jump();
    // Called directly, so the test does not have to walk the unit into the trigger's collider.
    l.unitEntered(bottom, u.gameObject());
    EXPECT_EQ(u.usingLadder(), c.taken) << c.name;
    if (c.taken) {
      EXPECT_EQ(u.ladderPoint(), l.center(bottom.transform().position())) << c.name;
      // The climbing line lies climbDistance away from the ladder's own z, towards -z.
      EXPECT_EQ(u.ladderPoint().z, l.transform().position().z - l.climbDistance) << c.name;
    }
  }
}

TEST_F(LadderTest, ABrokenSignIntervalIsReportedAndTakenAsOne) {
  // Less than one whole layer; the ladder logs this and goes on with a spacing of 1.
  interval_.value = 0.5f;
  Ladder& l = make();
  EXPECT_EQ(l.deltaLayer(), 1);
  ASSERT_FALSE(lines_.empty());
  EXPECT_NE(lines_.back().find("at least 1"), std::string::npos) << lines_.back();
}

TEST_F(LadderTest, RecyclingSendsEveryPlatformHome) {
  Ladder& l = make();
  l.enableElevator(true, 3.4f);
  auto* a = dynamic_cast<ElevatorPlatform*>(l.retrievePlatform());
  auto* b = dynamic_cast<ElevatorPlatform*>(l.retrievePlatform());
  ASSERT_TRUE(a && b && a != b);
  Unit& u = unit({0, 0, 1});
  // Only a carries a unit; b is handed out but idle, and recycle() has to bring in both.
  a->assign(u.transform());
  l.recycle();
  EXPECT_FALSE(a->gameObject().activeSelf());
  EXPECT_FALSE(b->gameObject().activeSelf());
  // The first platform taken is also the first to come out again.
  EXPECT_EQ(l.retrievePlatform(), a) << "back in the pool, handed out again";
}

}  // namespace
}  // namespace bakery::testing
