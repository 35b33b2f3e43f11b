#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// Pixels in memory, rows top to bottom: 1 channel (coverage) or 4 (RGBA). A renderer keeps one
// texture per bitmap and uploads again whenever `version` moves on.
struct Bitmap {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> pixels;
  uint64_t version = 1;

  Bitmap() = default;
  Bitmap(int w, int h, int ch)
      : width(w), height(h), channels(ch), pixels(static_cast<std::size_t>(w * h * ch), 0) {}
  uint8_t* at(int x, int y) {
    return &pixels[static_cast<std::size_t>((y * width + x) * channels)];
  }
  const uint8_t* at(int x, int y) const {
    return &pixels[static_cast<std::size_t>((y * width + x) * channels)];
  }
};

}  // namespace plat
