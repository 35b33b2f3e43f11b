#pragma once

#include <glm/glm.hpp>

namespace plat {

// A rectangle in screen pixels, origin bottom-left, y up.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// The drawable size in pixels, the designer scale and the safe area.
class ScreenMetrics {
 public:
  static constexpr float kDesignWidth = 1080;
  static constexpr float kDesignHeight = 2400;

  ScreenMetrics(int width = 1080, int height = 2400) { setSize(width, height); }

  // Sizes below one pixel are taken as one, so nothing divides by zero.
  void setSize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // min(w / 1080, h / 2400), never above 1: the interface shrinks on small screens and keeps
  // its design size on large ones.
  float designerScale() const { return designerScaleFor(width_, height_); }
  static float designerScaleFor(int width, int height);

  // The part of the screen free of notches and rounded corners: the whole screen on desktop;
  // simulateNotch() insets it the way a phone's cut-outs do, for trying layouts.
  ScreenRect safeArea() const;
  void simulateNotch(float topPixels, float bottomPixels);

 private:
  int width_ = 1;
  int height_ = 1;
  float notchTop_ = 0;
  float notchBottom_ = 0;
};

}  // namespace plat
