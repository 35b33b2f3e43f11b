#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiImage.h"

namespace plat {
namespace {

// A joystick area under everything, a button, a scrolling list of buttons and a blocker that
// covers the screen when shown. Pixels: the canvas centre is (540, 1200).
class Routing : public UiFixture {
 protected:
  Routing() {
    RectTransform& joy = make("joystick");
    joy.stretchToParent();
    touch_ = &joy.gameObject().addComponent<TouchArea>();
    for (auto* ev : {&touch_->pointerDown, &touch_->pointerUp, &touch_->dragBegan, &touch_->dragged,
                     &touch_->dragEnded}) {
      const char* name = ev == &touch_->pointerDown ? "down"
                         : ev == &touch_->pointerUp ? "up"
                         : ev == &touch_->dragBegan ? "begin"
                         : ev == &touch_->dragged   ? "drag"
                                                    : "end";
      ev->add([this, name](glm::vec2) { log_ += std::string(name) + " "; });
    }

    RectTransform& b = make("button");
    b.place({.5f, .5f}, {200, 100}, {0, 600});  // pixels 440..640 x 1750..1850
    b.gameObject().addComponent<UiImage>();
    button_ = &b.gameObject().addComponent<Button>();
    button_->onClick.add([this] { ++clicks_; });

    list_ = &ScrollView::create(scene_, canvas_.transform(), "list");
    list_->gameObject().getComponent<RectTransform>()->place({.5f, .5f}, {400, 800}, {0, -400});
    list_->setContentHeight(50 * 100);
    for (int i = 0; i < 50; ++i) {
      RectTransform& item = make("item" + std::to_string(i), &list_->content()->transform());
      item.place({.5f, 1}, {380, 90}, {0, -100.0f * static_cast<float>(i)});
      item.gameObject().addComponent<UiImage>();
      item.gameObject().addComponent<Button>().onClick.add([this, i] { itemClicked_ = i; });
    }

    RectTransform& blocker = make("blocker");
    blocker.stretchToParent();
    blocker.gameObject().addComponent<UiImage>().setColor(Color(0, 0, 0, 0.5f));
    blocker_ = &blocker.gameObject();
    blocker_->setActive(false);
  }

  void tap(glm::vec2 p) {
    input_.pointerDown(p);
    input_.pointerUp(p);
    ui_.processInput();
  }

  TouchArea* touch_ = nullptr;
  Button* button_ = nullptr;
  ScrollView* list_ = nullptr;
  GameObject* blocker_ = nullptr;
  std::string log_;
  int clicks_ = 0;
  int itemClicked_ = -1;
};

const glm::vec2 kButton{540, 1800};
const glm::vec2 kEmpty{100, 2300};
const glm::vec2 kFirstItem{540, 1155};  // the first item's middle, near the list's top

TEST_F(Routing, TapsGoToTheTopmostElementUnderThePointer) {
  tap(kButton);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(log_, "");
  tap(kEmpty);
  EXPECT_EQ(log_, "down up ");
  EXPECT_EQ(clicks_, 1);
}

TEST_F(Routing, ButtonIsPressedOnlyWhileThePointerIsDown) {
  input_.pointerDown(kButton);
  ui_.processInput();
  EXPECT_TRUE(button_->pressed());
  input_.pointerUp(kEmpty);  // released elsewhere: no tap
  ui_.processInput();
  EXPECT_FALSE(button_->pressed());
  EXPECT_EQ(clicks_, 0);
}

TEST_F(Routing, AShownBlockerTakesEveryTouch) {
  blocker_->setActive(true);
  tap(kButton);
  tap(kEmpty);
  tap(kFirstItem);
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(itemClicked_, -1);
  EXPECT_EQ(log_, "");
  blocker_->setActive(false);
  tap(kButton);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(Routing, AButtonThatIsNotInteractableStillCoversWhatIsUnder) {
  button_->setInteractable(false);
  tap(kButton);
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(button_->pressed());
  EXPECT_EQ(log_, "");
}

TEST_F(Routing, ADragBeginsOnlyPastTheThreshold) {
  struct Case {
    float distance;
    const char* log;
  };
  for (const Case c : {Case{9.0f, "down up "}, Case{10.0f, "down begin drag up end "},
                       Case{300.0f, "down begin drag drag up end "}}) {
    log_.clear();
    input_.pointerDown(kEmpty);
    input_.pointerMove(kEmpty + glm::vec2(0, -c.distance) * 0.5f);
    input_.pointerMove(kEmpty + glm::vec2(0, -c.distance));
    input_.pointerUp(kEmpty + glm::vec2(0, -c.distance));
    ui_.processInput();
    EXPECT_EQ(log_, c.log) << c.distance;
    EXPECT_FALSE(touch_->dragging());
  }
}

TEST_F(Routing, ADragThatStartsOnAListItemScrollsTheList) {
  input_.pointerDown(kFirstItem);
  ui_.processInput();
  for (int dy = 10; dy <= 150; dy += 10) input_.pointerMove(kFirstItem + glm::vec2(0, dy));
  input_.pointerUp(kFirstItem + glm::vec2(0, 150));
  ui_.processInput();
  // The content follows the finger from where the drag began, so the threshold's 10 pixels
  // don't make it jump.
  EXPECT_FLOAT_EQ(list_->offset(), 140.0f);
  EXPECT_EQ(itemClicked_, -1);  // the item let go when the list took the drag
  EXPECT_EQ(log_, "");          // and the joystick under the list heard nothing
  // A plain tap on an item still taps it.
  tap(kFirstItem);
  EXPECT_EQ(itemClicked_, 1);  // after scrolling 140, the second item is under that point
}

TEST_F(Routing, ItemsScrolledOutOfTheViewportCannotBeTapped) {
  // Item 8 hangs below the 800-unit viewport until the list scrolls.
  const glm::vec2 belowList{540, 1200 - 800 - 50};
  tap(belowList);
  EXPECT_EQ(itemClicked_, -1);
  EXPECT_EQ(log_, "down up ");  // the joystick under it got it
}

TEST_F(Routing, LosingFocusMidPressCancelsTheTap) {
  input_.pointerDown(kButton);
  ui_.processInput();
  input_.setFocused(false);
  ui_.processInput();
  EXPECT_FALSE(button_->pressed());
  EXPECT_EQ(clicks_, 0);
}

TEST_F(Routing, DestroyingThePressedElementMidPressIsSafe) {
  input_.pointerDown(kButton);
  ui_.processInput();
  scene_.destroy(button_->gameObject());
  frame();
  input_.pointerUp(kButton);
  frame();
  EXPECT_EQ(clicks_, 0);
  EXPECT_EQ(log_, "");  // the press belonged to the button, not to what was under it
}

}  // namespace
}  // namespace plat
