#pragma once

#include "platform/text/Bitmap.h"
#include "platform/ui/CanvasDrawList.h"
#include "platform/ui/Rect.h"

namespace plat {

// Draws a canvas's draw list into an RGBA bitmap on the CPU, the canvas rectangle filling the
// bitmap: pictures of the interface without any GPU (tests, headless screenshots). Texels are
// sampled bilinearly and blended over what is there.
class SoftwareCanvasRenderer {
 public:
  static void draw(const CanvasDrawList& list, const Rect& canvasRect, Bitmap& target);
};

}  // namespace plat
