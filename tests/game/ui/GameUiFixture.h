#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace bakery::testing {

// A level as the game runs one: the tick dispatcher, tweens and the interface service on a
// screen (1080 x 2400 unless told), one camera canvas. Frames are one fixed step long.
class GameUiFixture : public ::testing::Test {
 protected:
  static plat::UiResources& resources() {
    static plat::UiResources shared;  // the font and icon sheet are costly and never change
    return shared;
  }

  explicit GameUiFixture(int width = 1080, int height = 2400) : screen_(width, height) {
    scene_.provide<Movers>(movers_);
    scene_.provide<plat::Tweens>(tweens_);
    scene_.provide(input_);
    scene_.provide(ui_);
    scene_.provide(renderer_);
    loop_.addSystem(ui_);
    loop_.addSystem(tweens_);
    scene_.createObject("Move").addComponent<Move>();
    canvas_ = &plat::makeCanvas(scene_, "Canvas");
  }
  ~GameUiFixture() override {
    loop_.removeSystem(tweens_);
    loop_.removeSystem(ui_);
  }

  plat::RectTransform& make(const std::string& name, plat::Transform* parent = nullptr) {
    return plat::makeUiObject(scene_, name, parent ? parent : &canvas_->transform());
  }
  void steps(int n) { loop_.runSteps(static_cast<uint64_t>(n)); }
  void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }

  Movers movers_;
  plat::Tweens tweens_{256};
  plat::ScreenMetrics screen_;
  plat::Scene scene_;
  plat::Input input_{screen_};
  plat::UiSystem ui_{scene_, screen_, resources(), &input_};
  plat::Renderer renderer_{scene_, nullptr};  // the canvases register; nothing is drawn
  plat::GameLoop loop_{scene_};
  plat::Canvas* canvas_ = nullptr;
};

}  // namespace bakery::testing
