#include "UiFixture.h"

#include "platform/ui/ScrollView.h"

namespace plat {
namespace {

// A 400-tall viewport over 1000 units of content: 600 units of scrolling.
class Scrolling : public UiFixture {
 protected:
  Scrolling() : view_(ScrollView::create(scene_, canvas_.transform(), "list")) {
    view_.gameObject().getComponent<RectTransform>()->place({.5f, .5f}, {300, 400});
    view_.setContentHeight(1000);
    view_.onValueChanged.add([this](glm::vec2 p) { reports_.push_back(p.y); });
  }
  void drag(float fromY, float toY, int steps) {
    const glm::vec2 start{540, fromY};
    input_.pointerDown(start);
    frame();
    for (int i = 1; i <= steps; ++i) {
      input_.pointerMove(
          {540, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)});
      frame();
    }
    offsetBeforeLift_ = view_.offset();
    input_.pointerUp({540, toY});
    frame();  // the lift is taken first in the frame: the list may fling in the same frame
  }
  ScrollView& view_;
  std::vector<float> reports_;
  float offsetBeforeLift_ = 0;
};

TEST_F(Scrolling, NormalisedPositionRunsFromOneAtTheTopToZeroAtTheBottom) {
  struct Case {
    float set;
    float offset;
    float reads;
  };
  for (const Case c : {Case{1, 0, 1}, Case{0, 600, 0}, Case{0.5f, 300, 0.5f},
                       Case{0.25f, 450, 0.25f}, Case{2, 0, 1}, Case{-1, 600, 0}}) {
    view_.setVerticalNormalizedPosition(c.set);
    EXPECT_FLOAT_EQ(view_.offset(), c.offset) << c.set;
    EXPECT_FLOAT_EQ(view_.verticalNormalizedPosition(), c.reads) << c.set;
  }
}

TEST_F(Scrolling, ReportsEachChangeOnceWithTheNewPosition) {
  view_.setVerticalNormalizedPosition(0.5f);
  view_.setVerticalNormalizedPosition(0.5f);
  frame();
  EXPECT_EQ(reports_, (std::vector<float>{0.5f}));
  // Growing the content keeps the offset, so the normalised position moves and is reported.
  view_.setContentHeight(1600);
  EXPECT_FLOAT_EQ(view_.offset(), 300);
  EXPECT_FLOAT_EQ(reports_.back(), 1.0f - 300.0f / 1200.0f);
  // Shrinking it below the offset pulls the content back to its end.
  view_.setContentHeight(500);
  EXPECT_FLOAT_EQ(view_.offset(), 100);
  EXPECT_FLOAT_EQ(reports_.back(), 0.0f);
}

TEST_F(Scrolling, ContentThatFitsDoesNotMove) {
  view_.setContentHeight(300);
  view_.setVerticalNormalizedPosition(0);
  EXPECT_FLOAT_EQ(view_.offset(), 0);
  EXPECT_FLOAT_EQ(view_.verticalNormalizedPosition(), 1);
  drag(1200, 1400, 5);
  EXPECT_FLOAT_EQ(view_.offset(), 0);
}

TEST_F(Scrolling, DragFollowsTheFingerAndStopsAtTheEnds) {
  drag(1100, 1300, 10);  // 200 up; the first 20 pass before the drag begins
  EXPECT_NEAR(offsetBeforeLift_, 180, 1e-3);
  view_.stopMovement();
  drag(1050, 2350, 4);  // far past the bottom end
  view_.stopMovement();
  EXPECT_FLOAT_EQ(view_.offset(), 600);
  EXPECT_FLOAT_EQ(view_.verticalNormalizedPosition(), 0);
}

TEST_F(Scrolling, AFlickKeepsGoingAndSlowsDown) {
  drag(1100, 1250, 3);  // quick: 50 units a frame
  const float released = view_.offset();
  ASSERT_GT(view_.velocity(), 100);
  std::vector<float> positions;
  for (int i = 0; i < 30; ++i) {
    frame();
    positions.push_back(view_.offset());
  }
  EXPECT_GT(positions.front(), released);
  const float firstStep = positions[1] - positions[0];
  const float laterStep = positions[20] - positions[19];
  EXPECT_GT(firstStep, laterStep);
  // A finger that stops before it lifts leaves no fling.
  view_.setVerticalNormalizedPosition(1);
  input_.pointerDown({540, 1100});
  frame();
  input_.pointerMove({540, 1200});
  frame();
  for (int i = 0; i < 30; ++i) frame();
  input_.pointerUp({540, 1200});
  frame();
  EXPECT_LT(std::abs(view_.velocity()), 1.0f);
}

}  // namespace
}  // namespace plat
