#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace plat {

// Clips everything below its object to its rectangle, for drawing and for the pointer alike
// (a scroll view's viewport). Clip rectangles are axis-aligned in canvas space.
class RectMask : public Component {
 public:
  // Its canvas clips by it, or stops, from the next draw on.
  void onEnable() override { transform().markSubtreeChanged(); }
  void onDisable() override { transform().markSubtreeChanged(); }
};

}  // namespace plat
