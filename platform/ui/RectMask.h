#pragma once

#include "platform/scene/Component.h"

namespace plat {

// Clips everything below its object to its rectangle, for drawing and for the pointer alike
// (a scroll view's viewport). Clip rectangles are axis-aligned in canvas space.
class RectMask : public Component {};

}  // namespace plat
