/*
 * Checks what a floor's sign shows for a level: which steps are reached, which is next, how many
 * pans are missing and which gift is on display. Sign builds the scene objects, four frames and a
 * list of four steps, then adds the GameLoopInfo that ties them together; the tests call
 * progress() and read the frames, the label and the gift container. A step counts as reached once
 * the level is above its own.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "game/world/GameLoopInfo.h"
#include "game/world/GameLoopInfoUnlocked.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace bakery {
namespace {

// A sign with four frames over the steps 5, 10, 20, 40, each step's gift a named object.
struct Sign {
  Sign() {
    const char* names[] = {"gold", "cashier", "office", "portal"};
    int i = 0;
    for (int level : {5, 10, 20, 40}) {
      ProgressStep s;
      s.level = level;
      s.sprite = names[i];
      s.infoText = std::string("reward ") + names[i];
      // The increment sits in the last use of i, after the sprite and the text have read the same
      // name.
      const std::string gift = std::string("gift ") + names[i++];
      // gift is captured by value because the template outlives this round of the loop.
      s.infoTemplate = plat::Template(
          gift, [gift](plat::Scene& sc) -> plat::GameObject& { return sc.createObject(gift); });
      list.list.push_back(s);
    }
    steps.steps = &list;
    plat::GameObject& root = scene.createObject("sign");
    GameLoopInfo::Links l;
    l.container = &root;
    l.giftBase = &scene.createObject("giftBase", &root.transform());
    l.giftContainer = &scene.createObject("gifts", &root.transform());
    l.counter = &scene.createObject("counter", &root.transform());
    // The label sits on the counter's own object, so switching the counter off takes the number
    // with it.
    l.pending = &l.counter->addComponent<plat::Label>();
    for (int f = 0; f < GameLoopInfo::kFrames; ++f) {
      plat::GameObject& fo = scene.createObject("frame", &root.transform());
      auto& frame = fo.addComponent<GameLoopInfoUnlocked>();
      frame.iconContainer.reset(&scene.createObject("icon", &fo.transform()));
      frame.lockContainer.reset(&scene.createObject("lock", &fo.transform()));
      // Notes the sprite name in icons. It captures this, so a Sign must stay where it was built.
      frame.icon = [this, f](const std::string& sprite) { icons[static_cast<size_t>(f)] = sprite; };
      frames[static_cast<size_t>(f)] = &frame;
      l.frames[static_cast<size_t>(f)] = frames[static_cast<size_t>(f)];
    }
    l.progress = &steps;
    pending = l.pending;
    counter = l.counter;
    gifts = l.giftContainer;
    // Added last, as it is constructed from the finished links.
    info = &root.addComponent<GameLoopInfo>(l);
  }
  std::string gift() const {
    const auto& c = gifts->transform().children();
    return c.empty() ? "" : c.front()->gameObject().name();
  }

  plat::Scene scene;
  ProgressStepListSO list;
  ProgessSO steps;
  GameLoopInfo* info = nullptr;
  std::array<GameLoopInfoUnlocked*, 4> frames{};
  std::array<std::string, 4> icons;
  plat::Label* pending = nullptr;
  plat::GameObject* counter = nullptr;
  plat::GameObject* gifts = nullptr;
};

TEST(FloorSign, ShowsTheNextStepAndThePansStillNeeded) {
  Sign s;
  // Level 12: steps 0 and 1 reached, step 2 next at 20, 9 pans to go.
  s.info->progress(12);
  EXPECT_EQ(s.info->stepShown(), 2);
  EXPECT_EQ(s.info->maxLevel(), 20);
  // The count includes the pan that passes the step: 20 - 12 + 1 = 9.
  EXPECT_EQ(s.pending->text(), "9");
  EXPECT_EQ(s.info->remaining(12), 9);
  // The counter stands between the last step reached, at kMiddle1, and the step after next, at
  // kRight.
  EXPECT_FLOAT_EQ(s.info->counterX(), GameLoopInfo::kMiddle2);
  EXPECT_TRUE(s.frames[0]->unlocked());
  EXPECT_TRUE(s.frames[1]->unlocked());
  EXPECT_FLOAT_EQ(s.frames[1]->x(), GameLoopInfo::kMiddle1);
  EXPECT_EQ(s.icons[1], "cashier");
  EXPECT_FALSE(s.frames[2]->gameObject().activeSelf()) << "the counter takes its place";
  EXPECT_FALSE(s.frames[3]->unlocked());
  EXPECT_FLOAT_EQ(s.frames[3]->x(), GameLoopInfo::kRight);
  EXPECT_EQ(s.gift(), "gift office");

  // One more pan only counts down.
  s.info->progress(13);
  EXPECT_EQ(s.pending->text(), "8");
}

TEST(FloorSign, PastTheLastStepEveryFrameIsReachedAndTheCountStays) {
  Sign s;
  s.info->progress(40);
  // Level 40 does not yet reach the step at 40: 40 - 40 + 1 = 1 is still missing.
  EXPECT_EQ(s.pending->text(), "1");
  s.info->progress(41);
  // One past the last index, 3: no step is next.
  EXPECT_EQ(s.info->stepShown(), 4);
  for (GameLoopInfoUnlocked* f : s.frames) EXPECT_TRUE(f->unlocked());
  EXPECT_FALSE(s.counter->activeSelf());
  EXPECT_EQ(s.pending->text(), "1") << "not updated at the last step";
  EXPECT_EQ(s.info->maxLevel(), 40);
}

}  // namespace
}  // namespace bakery
