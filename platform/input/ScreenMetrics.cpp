#include "platform/input/ScreenMetrics.h"

#include <algorithm>

namespace plat {

void ScreenMetrics::setSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

float ScreenMetrics::designerScaleFor(int width, int height) {
  const float s = std::min(static_cast<float>(std::max(1, width)) / kDesignWidth,
                           static_cast<float>(std::max(1, height)) / kDesignHeight);
  return std::min(s, 1.0f);
}

void ScreenMetrics::simulateNotch(float topPixels, float bottomPixels) {
  notchTop_ = std::max(0.0f, topPixels);
  notchBottom_ = std::max(0.0f, bottomPixels);
}

ScreenRect ScreenMetrics::safeArea() const {
  const float h = static_cast<float>(height_);
  const float bottom = std::min(notchBottom_, h);
  const float top = std::min(notchTop_, h - bottom);
  return {0, bottom, static_cast<float>(width_), h - bottom - top};
}

}  // namespace plat
