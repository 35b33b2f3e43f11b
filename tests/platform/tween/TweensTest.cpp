#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace plat {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TweensTest : public ::testing::Test {
 protected:
  GameObject& make(const char* name, glm::vec3 position = glm::vec3(0)) {
    GameObject& obj = scene_.createObject(name);
    obj.transform().setLocalPosition(position);
    return obj;
  }

  Scene scene_;
  Tweens tweens_{64};
};

TEST_F(TweensTest, EasesAtStartMiddleAndEnd) {
  struct Case {
    Ease ease;
    float mid;
  } cases[] = {{Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
               {Ease::InOutQuad, 0.5f},      {Ease::OutBack, 1.0876975f},  {Ease::InOutBack, 0.5f},
               {Ease::OutBounce, 0.765625f}, {Ease::OutElastic, 1.015625f}};
  for (const auto& c : cases) {
    std::vector<float> seen;
    bool done = false;
    tweens_.value(10.0f, 20.0f, 1.0f)
        .ease(c.ease)
        .onUpdate([&](float v) { seen.push_back(v); })
        .onComplete([&] { done = true; });
    for (float dt : {0.0f, 0.5f, 0.5f}) tweens_.frame(dt);
    ASSERT_EQ(seen.size(), 3u) << easeName(c.ease);
    EXPECT_FLOAT_EQ(seen[0], 10.0f) << easeName(c.ease);
    EXPECT_NEAR(seen[1], 10.0f + 10.0f * c.mid, 1e-4f) << easeName(c.ease);
    EXPECT_FLOAT_EQ(seen[2], 20.0f) << easeName(c.ease);
    EXPECT_TRUE(done) << easeName(c.ease);
  }
  EXPECT_EQ(tweens_.activeCount(), 0u);
}

TEST_F(TweensTest, VectorAndColourValuesBlendEveryComponent) {
  GameObject& pad = make("pad");
  glm::vec2 anchor(-1);
  glm::vec3 offset(-1);
  Color tint;
  Color ownedTint;
  tweens_.value({0, 100}, {10, 0}, 1).onUpdate([&](const glm::vec2& v) { anchor = v; });
  tweens_.value(glm::vec3(0), glm::vec3(2, 4, 6), 1)
      .ease(Ease::InQuad)
      .onUpdate([&](const glm::vec3& v) { offset = v; });
  tweens_.value(Color(1, 1, 1, 0), Color(0, 0.5f, 1, 1), 1).onUpdate([&](const Color& c) {
    tint = c;
  });
  tweens_.value(pad, Color::white(), Color::clear(), 1).onUpdate([&](const Color& c) {
    ownedTint = c;
  });
  tweens_.frame(0.5f);
  EXPECT_EQ(anchor, glm::vec2(5, 50));
  expectNear(offset, {0.5f, 1, 1.5f});
  EXPECT_TRUE(tint == Color(0.5f, 0.75f, 1, 0.5f));
  EXPECT_TRUE(ownedTint == Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(TweensTest, ObjectTweensMoveTheirProperty) {
  struct Case {
    const char* what;
    std::function<void(Tweens&, GameObject&)> start;
    std::function<glm::vec3(GameObject&)> read;
    glm::vec3 mid, end;
  } cases[] = {
      {"position (world, under a moved parent)",
       [](Tweens& t, GameObject& o) {
         t.position(o, {4, 0, 0}, 1);
       },
       [](GameObject& o) { return o.transform().position(); },
       {2, 1, 0},
       {4, 0, 0}},
      {"local position",
       [](Tweens& t, GameObject& o) {
         t.localPosition(o, {4, 0, 0}, 1);
       },
       [](GameObject& o) { return o.transform().localPosition(); },
       {2, 1, 0},
       {4, 0, 0}},
      {"local x",
       [](Tweens& t, GameObject& o) { t.localX(o, 4, 1); },
       [](GameObject& o) { return o.transform().localPosition(); },
       {2, 2, 0},
       {4, 2, 0}},
      {"local y",
       [](Tweens& t, GameObject& o) { t.localY(o, 4, 1); },
       [](GameObject& o) { return o.transform().localPosition(); },
       {0, 3, 0},
       {0, 4, 0}},
      {"local z",
       [](Tweens& t, GameObject& o) { t.localZ(o, -2, 1); },
       [](GameObject& o) { return o.transform().localPosition(); },
       {0, 2, -1},
       {0, 2, -2}},
      {"uniform scale",
       [](Tweens& t, GameObject& o) { t.scale(o, 3.0f, 1); },
       [](GameObject& o) { return o.transform().localScale(); },
       {2, 2, 2},
       {3, 3, 3}},
      {"vector scale",
       [](Tweens& t, GameObject& o) { t.scale(o, glm::vec3(1, 0, 3), 1); },
       [](GameObject& o) { return o.transform().localScale(); },
       {1, 0.5f, 2},
       {1, 0, 3}},
      {"about z",
       [](Tweens& t, GameObject& o) { t.rotateZ(o, 90, 1); },
       [](GameObject& o) { return o.transform().localEulerAngles(); },
       {0, 0, 45},
       {0, 0, 90}},
      {"yaw",
       [](Tweens& t, GameObject& o) { t.rotateY(o, 270, 1); },
       // The short way: 0 to 270 turns -90.
       [](GameObject& o) { return o.transform().localEulerAngles(); },
       {0, 315, 0},
       {0, 270, 0}},
      {"local euler",
       [](Tweens& t, GameObject& o) {
         t.rotateLocal(o, {0, 180, -15}, 1);
       },
       [](GameObject& o) { return o.transform().localEulerAngles(); },
       {0, 90, 352.5f},
       {0, 180, 345}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& parent = make("parent", {0, -2, 0});
    GameObject& obj = make("obj", {0, 2, 0});
    obj.transform().setParent(&parent.transform(), false);
    obj.transform().setLocalScale(1.0f);
    if (std::string(c.what).starts_with("position")) obj.transform().setPosition({0, 2, 0});
    c.start(tweens_, obj);
    tweens_.frame(0.5f);
    expectNear(c.read(obj), c.mid);
    tweens_.frame(0.5f);
    expectNear(c.read(obj), c.end);
  }
}

TEST_F(TweensTest, RotationsGoTheShortWayUnlessToldWhereToStart) {
  GameObject& obj = make("knob");
  obj.transform().setLocalEulerAngles({0, 350, 0});
  tweens_.rotateY(obj, 10, 1);
  tweens_.frame(0.5f);
  EXPECT_NEAR(obj.transform().localEulerAngles().y, 0.0f, 1e-3f);
  tweens_.frame(0.5f);

  // With a start value the numbers are taken as written: -35 up to 0 is 35 degrees.
  float last = 0;
  tweens_.rotateZ(obj, 0, 1).from(-35).onUpdate([&](float z) { last = z; });
  tweens_.frame(0.5f);
  EXPECT_FLOAT_EQ(last, -17.5f);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 360 - 17.5f, 1e-3f);
  EXPECT_NEAR(obj.transform().localEulerAngles().y, 10, 1e-3f);  // the other angles stay
}

TEST_F(TweensTest, DelayWaitsAndReadsTheStartWhenItEnds) {
  GameObject& block = make("block", {0, -1, 0});
  bool done = false;
  tweens_.localY(block, 1, 1).delay(1).ease(Ease::Linear).onComplete([&] { done = true; });
  tweens_.frame(0.5f);
  EXPECT_FLOAT_EQ(block.transform().localPosition().y, -1);
  block.transform().setLocalPosition({0, -3, 0});  // moved by something else meanwhile
  tweens_.frame(1.0f);                             // 0.5 s past the delay
  EXPECT_FLOAT_EQ(block.transform().localPosition().y, -1);
  EXPECT_FALSE(done);
  tweens_.frame(0.5f);
  EXPECT_FLOAT_EQ(block.transform().localPosition().y, 1);
  EXPECT_TRUE(done);
}

TEST_F(TweensTest, CancelAllOfAnObjectLeavesOthersAlone) {
  GameObject& a = make("a");
  GameObject& b = make("b");
  int completions = 0;
  float ownedValue = -1;
  tweens_.localX(a, 10, 1).onComplete([&] { ++completions; });
  tweens_.scale(a, 2.0f, 1).onComplete([&] { ++completions; });
  tweens_.value(a, 0.0f, 1.0f, 1).onUpdate([&](float v) { ownedValue = v; });
  tweens_.localX(b, 10, 1).onComplete([&] { ++completions; });
  tweens_.frame(0.5f);
  EXPECT_EQ(tweens_.cancelAll(a), 3u);
  EXPECT_FALSE(tweens_.isTweening(a));
  EXPECT_TRUE(tweens_.isTweening(b));
  const float ax = a.transform().localPosition().x;
  tweens_.frame(0.5f);
  EXPECT_FLOAT_EQ(a.transform().localPosition().x, ax);  // stays where the cancel left it
  EXPECT_FLOAT_EQ(ownedValue, 0.5f);
  EXPECT_FLOAT_EQ(b.transform().localPosition().x, 10);
  EXPECT_EQ(completions, 1);  // only b's: a cancel never completes
  EXPECT_EQ(tweens_.cancelAll(a), 0u);
}

TEST_F(TweensTest, CallbacksMayCancelThemselvesAndOthersMidPass) {
  GameObject& a = make("a");
  GameObject& b = make("b");
  int aUpdates = 0;
  int bUpdates = 0;
  BasicTween<float> self;
  self = tweens_.value(a, 0.0f, 1.0f, 1).onUpdate([&](float) {
    ++aUpdates;
    self.cancel();
    tweens_.cancelAll(b);  // b's tween comes later in this same pass
  });
  tweens_.value(b, 0.0f, 1.0f, 1).onUpdate([&](float) { ++bUpdates; });
  tweens_.frame(0.1f);
  tweens_.frame(0.1f);
  EXPECT_EQ(aUpdates, 1);
  EXPECT_EQ(bUpdates, 0);
  EXPECT_FALSE(self.running());
  EXPECT_EQ(tweens_.activeCount(), 0u);
}

TEST_F(TweensTest, ADestroyedObjectStopsItsTweensSilently) {
  GameObject& doomed = make("doomed");
  GameObject& other = make("other");
  int calls = 0;
  auto t = tweens_.scale(doomed, 0.0f, 1).delay(0.2f).onUpdate([&](const glm::vec3&) { ++calls; });
  t.onComplete([&] { ++calls; });
  tweens_.value(doomed, 0.0f, 1.0f, 1).onUpdate([&](float) { ++calls; });
  tweens_.localY(other, 1, 1);
  scene_.destroy(doomed);
  scene_.flushDestroyed();
  // Touching the freed object here is what the sanitizer build would catch.
  tweens_.frame(0.5f);
  tweens_.frame(1.0f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(t.running());
  EXPECT_FLOAT_EQ(other.transform().localPosition().y, 1);
  EXPECT_EQ(tweens_.activeCount(), 0u);
}

TEST_F(TweensTest, CompletionChainsTheNextTween) {
  // A press: scale up, then back, then the action, as a button does it.
  GameObject& button = make("button");
  std::vector<std::string> log;
  tweens_.scale(button, 1.1f, 0.2f).ease(Ease::InOutBack).onComplete([&] {
    log.push_back("up");
    tweens_.scale(button, 1.0f, 0.2f).ease(Ease::InOutQuad).onComplete([&] {
      log.push_back("down");
    });
  });
  tweens_.frame(0.2f);
  EXPECT_EQ(log, std::vector<std::string>{"up"});
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.1f);
  EXPECT_EQ(tweens_.activeCount(), 1u);  // the next one waits for the next frame
  tweens_.frame(0.1f);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.05f);
  tweens_.frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"up", "down"}));
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1.0f);
}

TEST_F(TweensTest, OldIdsNeverReachANewTweenInTheSameSlot) {
  GameObject& obj = make("obj");
  auto first = tweens_.localX(obj, 1, 0.1f);
  tweens_.frame(0.1f);
  EXPECT_FALSE(first.running());
  auto second = tweens_.localX(obj, 5, 1);
  EXPECT_EQ(second.id().index, first.id().index);  // the slot came back
  first.cancel();
  first.ease(Ease::OutBack).delay(3);
  EXPECT_TRUE(second.running());
  tweens_.frame(1);
  EXPECT_FLOAT_EQ(obj.transform().localPosition().x, 5);
}

TEST_F(TweensTest, LaterTweenWinsAndZeroDurationLandsAtOnce) {
  GameObject& obj = make("obj");
  tweens_.localX(obj, 10, 1).from(0);
  tweens_.localX(obj, -10, 1).from(0);
  tweens_.frame(0.5f);
  EXPECT_FLOAT_EQ(obj.transform().localPosition().x, -5);

  bool done = false;
  tweens_.cancelAll(obj);
  tweens_.localY(obj, 3, 0).onComplete([&] { done = true; });
  tweens_.localZ(obj, 3, -1);
  tweens_.frame(0);
  expectNear(obj.transform().localPosition(), {-5, 3, 3});
  EXPECT_TRUE(done);
}

TEST_F(TweensTest, MoreTweensThanTheCapacityStillRun) {
  Tweens small(1);
  GameObject& obj = make("obj");
  const size_t capacity = small.capacity();
  int finished = 0;
  for (size_t i = 0; i < capacity + 10; ++i)
    small.value(obj, 0.0f, 1.0f, 1).onComplete([&] { ++finished; });
  EXPECT_GT(small.capacity(), capacity);
  small.frame(1);
  EXPECT_EQ(finished, int(capacity + 10));

  // Steady state: starting and finishing reuses slots, the pool does not grow.
  const size_t grown = small.capacity();
  for (int frame = 0; frame < 100; ++frame) {
    for (int i = 0; i < 50; ++i) small.value(obj, 0.0f, 1.0f, 0.01f);
    small.frame(0.02f);
  }
  EXPECT_EQ(small.capacity(), grown);
  EXPECT_EQ(small.activeCount(), 0u);
}

// Reads the tweened value in its late hook: the tween phase runs between update and late.
class Probe : public Component {
 public:
  void onUpdate(float) override { atUpdate = transform().localPosition().x; }
  void onLateUpdate(float) override { atLate = transform().localPosition().x; }
  float atUpdate = -1;
  float atLate = -1;
};

TEST_F(TweensTest, AdvancesInTheLoopsTweenPhaseWithFrameTime) {
  GameLoop loop(scene_);
  loop.addSystem(tweens_);
  GameObject& obj = make("obj");
  Probe& probe = obj.addComponent<Probe>();
  tweens_.localX(obj, 1, 0.5f);
  loop.frame(0.05);  // two and a half fixed steps of time, one frame of tweening
  EXPECT_FLOAT_EQ(probe.atUpdate, 0);
  EXPECT_FLOAT_EQ(probe.atLate, 0.1f);
  scene_.time().timeScale = 0.5f;
  loop.frame(0.1);
  EXPECT_FLOAT_EQ(probe.atLate, 0.2f);  // game time, not real time
}

}  // namespace
}  // namespace plat
