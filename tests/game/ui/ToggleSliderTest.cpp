#include <gtest/gtest.h>

#include "game/ui/ToggleSlider.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "tests/game/ui/GameUiFixture.h"

namespace bakery::testing {
namespace {

class ToggleSliderTest : public GameUiFixture {
 protected:
  ToggleSliderTest() {
    plat::RectTransform& track = make("Track");
    knob_ = &make("Knob", &track.transform());
    knob_->setAnchoredPosition({-30, 0});
    toggle_ = &track.gameObject().addComponent<plat::Toggle>();
    back_ = &track.gameObject().addComponent<plat::Graphic>();
    slider_ = &track.gameObject().addComponent<ToggleSlider>(
        ToggleSlider::Links{.handle = knob_,
                            .toggle = toggle_,
                            .background = back_,
                            .handleImg = nullptr,
                            .backgroundDisabled = plat::Color(0.5f, 0.5f, 0.5f, 1),
                            .backgroundEnabled = plat::Color(0, 1, 0, 1),
                            .handleDisabled = plat::Color::white(),
                            .handleEnabled = plat::Color::white()});
    toggle_->onValueChanged.add([this](bool) { heard_ += 1; });
  }

  plat::RectTransform* knob_ = nullptr;
  plat::Toggle* toggle_ = nullptr;
  plat::Graphic* back_ = nullptr;
  ToggleSlider* slider_ = nullptr;
  int heard_ = 0;
};

TEST_F(ToggleSliderTest, SetFromCodeItSlidesWithoutActingForThePlayer) {
  // Windows set it up on every refresh: once is enough to listen.
  slider_->initialize();
  slider_->initialize();
  EXPECT_EQ(toggle_->onValueChanged.size(), 2u);
  slider_->setIsOn(true);
  seconds(0.3f);
  EXPECT_TRUE(slider_->isOn());
  EXPECT_EQ(heard_, 0) << "no listener acts on a state set from code";
  EXPECT_NEAR(knob_->anchoredPosition().x, 30.0f, 1e-3f);
  EXPECT_EQ(back_->color(), plat::Color(0, 1, 0, 1));
}

TEST_F(ToggleSliderTest, ATapFlipsItAndTellsTheListeners) {
  slider_->initialize();
  toggle_->setIsOn(true);  // as a tap does
  seconds(0.1f);
  EXPECT_GT(knob_->anchoredPosition().x, -30.0f) << "sliding";
  seconds(0.2f);
  EXPECT_EQ(heard_, 1);
  EXPECT_NEAR(knob_->anchoredPosition().x, 30.0f, 1e-3f);
  toggle_->setIsOn(false);
  seconds(0.3f);
  EXPECT_EQ(heard_, 2);
  EXPECT_NEAR(knob_->anchoredPosition().x, -30.0f, 1e-3f);
}

}  // namespace
}  // namespace bakery::testing
