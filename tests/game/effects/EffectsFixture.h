#pragma once

#include <gtest/gtest.h>

#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Weak.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace bakery::testing {

// A scene with what the effects use: the tick dispatcher, tweens, random numbers, the interface
// on a 540 x 1200 screen (half the design size) and a renderer that counts as drawing. Headless
// frames: one fixed step of 0.02 s each.
class EffectsFixture : public ::testing::Test {
 protected:
  static plat::UiResources& resources() {
    static plat::UiResources shared;  // the font and icon sheet are costly and never change
    return shared;
  }

  EffectsFixture() {
    scene_.provide<Movers>(movers_);
    scene_.provide<plat::Tweens>(tweens_);
    scene_.provide(random_);
    scene_.provide(input_);
    scene_.provide(ui_);
    scene_.provide(renderer_);
    loop_.addSystem(ui_);
    loop_.addSystem(tweens_);
    scene_.createObject("Move").addComponent<Move>();
  }
  ~EffectsFixture() override {
    loop_.removeSystem(tweens_);
    loop_.removeSystem(ui_);
  }

  void steps(int n) { loop_.runSteps(static_cast<uint64_t>(n)); }
  static bool alive(const plat::Weak<plat::GameObject>& o) { return o.get() != nullptr; }

  Movers movers_;
  plat::Tweens tweens_{64};
  plat::Random random_{7};
  plat::ScreenMetrics screen_{540, 1200};
  plat::Scene scene_;
  plat::Input input_{screen_};
  plat::UiSystem ui_{scene_, screen_, resources(), &input_};
  plat::Renderer renderer_{scene_, nullptr};
  plat::GameLoop loop_{scene_};
};

}  // namespace bakery::testing
