#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/input/Input.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace plat {

// A scene with the interface service on a 1080 x 2400 screen and one camera canvas.
class UiFixture : public ::testing::Test {
 protected:
  static UiResources& resources() {
    static UiResources shared;  // the font and sheets are costly and never change
    return shared;
  }

  // With a surface the renderer draws on it; without, it only counts (headless).
  explicit UiFixture(std::unique_ptr<RenderSurface> surface = nullptr)
      : surface_(std::move(surface)), canvas_(makeCanvas(scene_, "Canvas")) {
    loop_.addSystem(ui_);
  }

  RectTransform& make(const std::string& name, Transform* parent = nullptr) {
    return makeUiObject(scene_, name, parent ? parent : &canvas_.transform());
  }
  void frame() { loop_.frame(1.0 / 60.0); }

  std::unique_ptr<RenderSurface> surface_;  // outlives the renderer
  Scene scene_;
  ScreenMetrics screen_{1080, 2400};
  Input input_{screen_};
  UiSystem ui_{scene_, screen_, resources(), &input_};
  Renderer renderer_{scene_, surface_.get()};
  // The services the canvas needs as it is made, provided before it.
  struct Provided {
    Provided(Scene& s, UiSystem& ui, Renderer& r) {
      s.provide(ui);
      s.provide(r);
    }
  } provided_{scene_, ui_, renderer_};
  GameLoop loop_{scene_};
  Canvas& canvas_;
};

}  // namespace plat
