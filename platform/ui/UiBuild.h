#pragma once

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace plat {

class Scene;
class Transform;

// Shorthands for building interface trees in code.
RectTransform& makeUiObject(Scene& scene, const std::string& name, Transform* parent);
// A canvas root with its RectTransform; camera canvases follow the screen's size.
Canvas& makeCanvas(Scene& scene, const std::string& name, CanvasMode mode = CanvasMode::kCamera,
                   Transform* parent = nullptr);

}  // namespace plat
