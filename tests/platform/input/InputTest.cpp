#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include "platform/input/Input.h"

namespace plat {
namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event keyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

class InputFixture : public ::testing::Test {
 protected:
  ScreenMetrics screen_{540, 1200};
  Input input_{screen_};

  std::string samples() {
    std::string out;
    for (const auto& s : input_.takePointerSamples()) {
      out += s.phase == PointerPhase::kDown   ? "down"
             : s.phase == PointerPhase::kMove ? "move"
                                              : "up";
      out += "(" + std::to_string(static_cast<int>(s.position.x)) + "," +
             std::to_string(static_cast<int>(s.position.y)) + ")";
      if (s.cancelled) out += "!";
      out += " ";
    }
    return out;
  }
};

TEST_F(InputFixture, MouseLeftButtonIsThePointerWithYGrowingUpward) {
  input_.handle(mouseMotion(5, 5));  // hovering is no pointer
  input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 100));
  input_.handle(mouseMotion(20, 90));
  input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 90, SDL_BUTTON_RIGHT));
  input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 20, 90, SDL_BUTTON_RIGHT));
  input_.handle(mouseButton(SDL_MOUSEBUTTONUP, 30, 0));
  EXPECT_EQ(samples(), "down(10,1100) move(20,1110) up(30,1200) ");
  EXPECT_FALSE(input_.pointerHeld());
}

TEST_F(InputFixture, OnlyTheFirstFingerCountsAndMouseCopiesOfTouchesAreIgnored) {
  input_.handle(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  input_.handle(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger
  input_.handle(finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  input_.handle(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
  input_.handle(finger(SDL_FINGERUP, 8, 0.2f, 0.2f));
  input_.handle(finger(SDL_FINGERUP, 7, 1.0f, 1.0f));
  input_.handle(finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f));  // a new touch after the first lifted
  input_.handle(finger(SDL_FINGERDOWN, 1, 0.3f, 0.3f, SDL_MOUSE_TOUCHID));  // SDL's copy of a click
  EXPECT_EQ(samples(), "down(270,900) move(270,600) up(540,0) down(0,1200) ");
}

TEST_F(InputFixture, MouseIsScaledOnHighDensityWindows) {
  screen_.setSize(1080, 2400);
  input_.setWindowSize(540, 1200);
  input_.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200));
  EXPECT_EQ(samples(), "down(200,2000) ");
}

TEST_F(InputFixture, FocusLossLiftsTheHeldPointerOnceAndReleasesTheKeys) {
  input_.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
  input_.pointerDown({100, 100});
  input_.setFocused(false);
  input_.setFocused(false);
  EXPECT_FALSE(input_.focused());
  EXPECT_EQ(input_.steering(), glm::vec2(0));
  input_.setFocused(true);
  input_.pointerUp({100, 100});  // the lift that comes too late changes nothing
  EXPECT_EQ(samples(), "down(100,100) up(100,100)! ");
}

TEST_F(InputFixture, KeysSteerLikeTheJoystickAndEscapeIsBack) {
  struct Case {
    std::vector<SDL_Scancode> held;
    glm::vec2 steering;
  };
  const float d = std::sqrt(0.5f);
  const std::vector<Case> cases = {
      {{}, {0, 0}},
      {{SDL_SCANCODE_W}, {0, 1}},
      {{SDL_SCANCODE_DOWN}, {0, -1}},
      {{SDL_SCANCODE_A, SDL_SCANCODE_UP}, {-d, d}},
      {{SDL_SCANCODE_RIGHT, SDL_SCANCODE_S}, {d, -d}},
      {{SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, {0, 0}},
  };
  for (const auto& c : cases) {
    Input input(screen_);
    for (auto k : c.held) input.handle(keyEvent(SDL_KEYDOWN, k));
    EXPECT_NEAR(input.steering().x, c.steering.x, 1e-6);
    EXPECT_NEAR(input.steering().y, c.steering.y, 1e-6);
    for (auto k : c.held) input.handle(keyEvent(SDL_KEYUP, k));
    EXPECT_EQ(input.steering(), glm::vec2(0));
  }
  input_.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
  input_.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true));
  input_.handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
  input_.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));  // the phone's back button
  EXPECT_EQ(input_.takeBackPresses(), 2);
  EXPECT_EQ(input_.takeBackPresses(), 0);
}

TEST(ScreenMetrics, DesignerScaleShrinksSmallScreensAndNeverGrows) {
  struct Case {
    int w, h;
    float scale;
  };
  for (const Case c :
       {Case{1080, 2400, 1.0f}, Case{720, 1600, 720.0f / 1080}, Case{1440, 3200, 1.0f},
        Case{540, 1200, 0.5f}, Case{1080, 1920, 0.8f}, Case{0, 0, 1.0f / 2400}}) {
    EXPECT_NEAR(ScreenMetrics::designerScaleFor(c.w, c.h), c.scale, 1e-5) << c.w << "x" << c.h;
  }
}

TEST(ScreenMetrics, SafeAreaIsTheWholeScreenUnlessANotchIsSimulated) {
  ScreenMetrics screen(1080, 2400);
  EXPECT_EQ(screen.safeArea(), (ScreenRect{0, 0, 1080, 2400}));
  screen.simulateNotch(132, 60);
  EXPECT_EQ(screen.safeArea(), (ScreenRect{0, 60, 1080, 2400 - 132 - 60}));
  screen.simulateNotch(5000, 5000);  // nonsense insets leave an empty strip, not a negative one
  EXPECT_EQ(screen.safeArea().height, 0);
}

}  // namespace
}  // namespace plat
