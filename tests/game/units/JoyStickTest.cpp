#include <string>
#include <vector>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "game/signals/GameEventListener.h"
#include "game/units/JoyStick.h"
#include "game/units/JoyStickListener.h"
#include "game/units/JoyStickSO.h"
#include "platform/base/Vectors.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace bakery::testing {
namespace {

// The joystick on a full-screen touch area of a 1080 x 2400 screen, with a listener that writes
// down what the joystick broadcasts. Frames are one fixed step long.
class JoyStickTest : public ::testing::Test {
 protected:
  static plat::UiResources& resources() {
    static plat::UiResources shared;
    return shared;
  }

  JoyStickTest() {
    scene_.provide<plat::Tweens>(tweens_);
    scene_.provide<plat::Input>(input_);
    scene_.provide<plat::ScreenMetrics>(screen_);
    scene_.provide(ui_);
    scene_.provide(renderer_);
    loop_.addSystem(ui_);
    loop_.addSystem(tweens_);
    plat::Canvas& canvas = plat::makeCanvas(scene_, "Canvas");
    plat::RectTransform& area = plat::makeUiObject(scene_, "Touch", &canvas.transform());
    area.stretchToParent();
    plat::GameObject& obj = area.gameObject();
    obj.setActive(false);
    obj.addComponent<plat::TouchArea>();
    plat::RectTransform& pad = plat::makeUiObject(scene_, "Pad", &area.transform());
    pad.place({0.5f, 0.5f}, {300, 300});
    padImage_ = &pad.gameObject().addComponent<plat::UiImage>();
    padImage_->setColor(plat::Color(0, 0, 0, 0.25f));
    plat::RectTransform& knob = plat::makeUiObject(scene_, "Knob", &pad.transform());
    knob.place({0.5f, 0.5f}, {120, 120});
    auto& knobImage = knob.gameObject().addComponent<plat::UiImage>();
    stick_ = &obj.addComponent<JoyStick>();
    stick_->joystick.reset(&pad);
    stick_->stick.reset(&knob);
    stick_->joyStick.reset(&so_);
    stick_->cameraAngleY = &heading_;
    stick_->firstTouch = &firstTouch_;
    stick_->iPad.reset(padImage_);
    stick_->iStick.reset(&knobImage);
    obj.addComponent<GameEventBoolListener>(
        popup_, GameAction<bool>::bind(obj, &JoyStick::popupStatusChanged, "JoyStick",
                                       "popupStatusChanged"));
    obj.setActive(true);
    pad_ = &pad;
    knob_ = &knob;

    plat::GameObject& player = scene_.createObject("Player");
    player.addComponent<JoyStickListener>(so_,
                                          GameAction<>::call([this] { heard_.push_back("on"); }),
                                          GameAction<>::call([this] { heard_.push_back("off"); }),
                                          GameAction<glm::vec2>::call([this](glm::vec2 d) {
                                            heard_.push_back("move");
                                            last_ = d;
                                          }));
  }
  ~JoyStickTest() override {
    for (auto& o : scene_.objects()) scene_.destroy(*o);
    scene_.flushDestroyed();
    loop_.removeSystem(tweens_);
    loop_.removeSystem(ui_);
  }

  void steps(int n) { loop_.runSteps(static_cast<uint64_t>(n)); }
  void down(glm::vec2 p) {
    input_.pointerDown(p);
    steps(1);
  }
  void moveTo(glm::vec2 p) {
    input_.pointerMove(p);
    steps(1);
  }
  void up(glm::vec2 p) {
    input_.pointerUp(p);
    steps(1);
  }
  bool padShown() const { return pad_->gameObject().activeSelf(); }
  std::vector<std::string> take() { return std::exchange(heard_, {}); }

  plat::Tweens tweens_{64};
  plat::ScreenMetrics screen_{1080, 2400};
  plat::Scene scene_;
  plat::Input input_{screen_};
  plat::UiSystem ui_{scene_, screen_, resources(), &input_};
  plat::Renderer renderer_{scene_, nullptr};
  plat::GameLoop loop_{scene_};
  JoyStickSO so_;
  VariableFloatSO heading_{0.0f};
  GameEventSO firstTouch_;
  GameEventBoolSO popup_;
  JoyStick* stick_ = nullptr;
  plat::RectTransform* pad_ = nullptr;
  plat::RectTransform* knob_ = nullptr;
  plat::UiImage* padImage_ = nullptr;
  std::vector<std::string> heard_;
  glm::vec2 last_{0.0f};
};

TEST_F(JoyStickTest, DragDirectionIsTurnedByTheCameraHeading) {
  struct Case {
    glm::vec2 drag;  // screen pixels, y up
    float heading;
    glm::vec2 expected;
  } cases[] = {
      {{0, 100}, 0, {0, 1}},
      {{100, 0}, 0, {1, 0}},
      {{0, -300}, 0, {0, -1}},
      {{0, 100}, 90, {1, 0}},
      {{-100, 0}, 90, {0, 1}},
      {{100, 100}, 0, {0.7071f, 0.7071f}},
      {{0, 100}, 45, {0.7071f, 0.7071f}},
      {{3, 4}, 180, {-0.6f, -0.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.drag.x << "," << c.drag.y << " @" << c.heading);
    heading_.value = c.heading;
    const glm::vec2 press{300, 600};
    down(press);
    moveTo(press + glm::vec2(0, 20));  // past the drag threshold: the drag starts here
    moveTo(press + glm::vec2(0, 20) + c.drag);
    EXPECT_TRUE(plat::math::approxEqual(last_, c.expected) ||
                glm::length(last_ - c.expected) < 1e-4f)
        << last_.x << "," << last_.y;
    // The knob sits on the rim, the pad where the finger went down.
    EXPECT_NEAR(glm::length(knob_->anchoredPosition()), 150.0f, 0.01f);
    EXPECT_EQ(pad_->anchoredPosition(), press - glm::vec2(540, 1200));
    up(press);
    EXPECT_EQ(take(), (std::vector<std::string>{"on", "move", "off"}));
  }
}

TEST_F(JoyStickTest, ATapWithoutADragFadesThePadInAndOutAndSendsNothing) {
  int first = 0;
  struct Count : GameEventReceiver<> {
    int* n;
    explicit Count(int* c) : n(c) {}
    void onRaised() override { ++*n; }
  } count(&first);
  firstTouch_.registerListener(count);
  EXPECT_FALSE(padShown()) << "hidden until touched";
  down({500, 500});
  EXPECT_TRUE(padShown());
  EXPECT_LT(padImage_->color().a, 0.25f) << "fading in";
  steps(12);
  EXPECT_FLOAT_EQ(padImage_->color().a, 0.25f);
  up({500, 500});
  EXPECT_TRUE(padShown()) << "fading out";
  steps(12);
  EXPECT_FALSE(padShown());
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(first, 0) << "a tap is not the first touch";
  // The first drag says so, once.
  for (int i = 0; i < 2; ++i) {
    down({500, 500});
    moveTo({500, 560});
    up({500, 560});
  }
  EXPECT_EQ(first, 1);
  firstTouch_.unregisterListener(count);
}

TEST_F(JoyStickTest, ASecondFingerDoesNotMoveThePadNorRestartTheDrag) {
  const glm::vec2 center{540, 1200};
  stick_->pointerDown(center + glm::vec2(-100, -300));
  stick_->beginDrag(center + glm::vec2(-100, -280));
  stick_->pointerDown(center + glm::vec2(200, 400));  // the second finger
  EXPECT_EQ(stick_->fingers(), 2);
  EXPECT_EQ(pad_->anchoredPosition(), glm::vec2(-100, -300));
  stick_->drag(center + glm::vec2(0, -280));
  EXPECT_EQ(last_, glm::vec2(1, 0)) << "measured from the first finger's drag";
  stick_->pointerUp(center + glm::vec2(200, 400));  // the second finger lifts
  stick_->drag(center + glm::vec2(-100, -180));
  EXPECT_EQ(last_, glm::vec2(0, 1)) << "the first finger keeps control";
  stick_->endDrag(center + glm::vec2(-100, -180));
  EXPECT_EQ(take(), (std::vector<std::string>{"on", "move", "move", "off"}));
  EXPECT_EQ(stick_->fingers(), 0);
}

TEST_F(JoyStickTest, APopupEndsTheDragAndBlocksTouchesUntilItCloses) {
  down({300, 600});
  moveTo({300, 620});
  moveTo({300, 720});
  popup_.rise(true);
  EXPECT_EQ(take(), (std::vector<std::string>{"on", "move", "off"}));
  moveTo({400, 720});
  up({400, 720});
  down({300, 600});
  moveTo({300, 700});
  up({300, 700});
  EXPECT_TRUE(take().empty()) << "the popup already ended the drag";
  steps(15);
  EXPECT_FALSE(padShown());
  popup_.rise(false);
  down({300, 600});
  moveTo({300, 620});
  moveTo({300, 720});
  up({300, 720});
  EXPECT_EQ(take(), (std::vector<std::string>{"on", "move", "off"}));
}

TEST_F(JoyStickTest, SteeringKeysDriveTheSameBroadcastWhileNoFingerIsDown) {
  auto key = [&](SDL_Scancode code, bool pressed) {
    SDL_Event e{};
    e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    input_.handle(e);
    steps(1);
  };
  heading_.value = 90.0f;
  key(SDL_SCANCODE_UP, true);
  EXPECT_EQ(take(), (std::vector<std::string>{"on", "move"}));
  EXPECT_TRUE(glm::length(last_ - glm::vec2(1, 0)) < 1e-5f);
  key(SDL_SCANCODE_UP, false);
  EXPECT_EQ(take(), (std::vector<std::string>{"off"}));
  EXPECT_FALSE(padShown()) << "no pad for the keys";
}

TEST_F(JoyStickTest, DisablingTheInputHidesTheStickAndForgetsTheFinger) {
  down({300, 600});
  so_.enable(false);
  EXPECT_FALSE(stick_->gameObject().activeSelf());
  EXPECT_EQ(stick_->fingers(), 0);
  so_.enable(true);
  EXPECT_TRUE(stick_->gameObject().activeSelf());
  EXPECT_FALSE(padShown());
}

}  // namespace
}  // namespace bakery::testing

namespace bakery::testing {
namespace {

TEST_F(JoyStickTest, AListenerThatSwitchesOthersOffMidBroadcastLeavesEachHeardAtMostOnce) {
  // Listeners a, b, c registered in that order hear c, b, a. On touch on `who` switches off the
  // objects of `gone`; `first` and `then` are who heard that touch and the next.
  struct Case {
    char who;
    std::string gone;
    std::string first, then;
  };
  const Case cases[] = {
      {'c', "a", "cb", "cb"},  {'c', "b", "ca", "ca"},  {'c', "ab", "c", "c"},
      {'c', "c", "cba", "ba"}, {'b', "c", "cba", "ba"}, {'a', "bc", "cba", "a"},
  };
  for (const Case& k : cases) {
    JoyStickSO so;
    std::string heard;
    plat::GameObject* objs[3] = {};
    for (int i = 0; i < 3; ++i) {
      const char name = static_cast<char>('a' + i);
      objs[i] = &scene_.createObject(std::string(1, name));
      objs[i]->addComponent<JoyStickListener>(so, GameAction<>::call([&, name] {
                                                heard += name;
                                                if (name == k.who && heard.size() <= 3)
                                                  for (char g : k.gone)
                                                    objs[g - 'a']->setActive(false);
                                              }),
                                              GameAction<>{}, GameAction<glm::vec2>{});
    }
    so.touchOn();
    EXPECT_EQ(heard, k.first) << k.who << " switches off " << k.gone;
    heard = "...";  // past the switching
    so.touchOn();
    EXPECT_EQ(heard.substr(3), k.then) << k.who << " switches off " << k.gone << ", the next";
    for (plat::GameObject* o : objs) scene_.destroy(*o);
    scene_.flushDestroyed();
  }
}

}  // namespace
}  // namespace bakery::testing
