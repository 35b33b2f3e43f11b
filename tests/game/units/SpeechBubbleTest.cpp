#include <string>

#include <gtest/gtest.h>

#include "game/units/SpeechBubble.h"
#include "platform/ui/Label.h"
#include "tests/game/units/UnitFixture.h"

namespace bakery::testing {
namespace {

// A bubble over a character: its panel and the label it writes.
class SpeechBubbleTest : public UnitFixture {
 protected:
  SpeechBubbleTest() {
    plat::GameObject& root = scene_.createObject("Speech");
    root.setActive(false);
    plat::GameObject& panel = scene_.createObject("Bubble", &root.transform());
    label_ = &panel.addComponent<plat::Label>();
    bubble_ = &root.addComponent<SpeechBubble>();
    bubble_->bubble.reset(&panel);
    bubble_->speech.reset(label_);
    panel_ = &panel;
    root.setActive(true);
  }
  float scale() const { return panel_->transform().localScale().x; }

  SpeechBubble* bubble_ = nullptr;
  plat::GameObject* panel_ = nullptr;
  plat::Label* label_ = nullptr;
};

TEST_F(SpeechBubbleTest, StartsHiddenAndShowsATextForItsTimeThenHides) {
  EXPECT_EQ(scale(), 0.0f);
  bubble_->say("hello");
  seconds(0.3f);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_EQ(label_->text(), "hello");
  seconds(bubble_->speechTime - 0.2f);
  EXPECT_TRUE(bubble_->showing()) << "still up for its speech time";
  seconds(0.6f);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(bubble_->lastText(), "") << "said and done: the same text may come again";
}

TEST_F(SpeechBubbleTest, ARepeatIsDroppedAndOtherTextsWaitTheirTurn) {
  bubble_->say("a");
  seconds(0.1f);
  bubble_->say("a");
  bubble_->say("b");
  bubble_->say("b");
  bubble_->say("c");
  EXPECT_EQ(bubble_->waiting(), 2u) << "b once, then c";
  const float one = SpeechBubble::kGrowSeconds + bubble_->speechTime + SpeechBubble::kShrinkSeconds;
  seconds(one);
  EXPECT_EQ(label_->text(), "b");
  EXPECT_TRUE(bubble_->showing());
  seconds(one);
  EXPECT_EQ(label_->text(), "c");
  EXPECT_EQ(bubble_->waiting(), 0u);
  seconds(one);
  EXPECT_FALSE(bubble_->showing());
  EXPECT_EQ(bubble_->lastText(), "");
}

}  // namespace
}  // namespace bakery::testing
