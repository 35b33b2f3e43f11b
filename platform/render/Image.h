#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// RGBA8 pixels, rows from the top of the picture down: what a readback or a screenshot holds.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  // x from the left, y from the top.
  std::array<uint8_t, 4> pixel(int x, int y) const;
  // Turns GL's bottom-up rows into top-down ones.
  void flipVertically();

  // Writes a PNG. The picture goes to a temporary file first and replaces `path` only when
  // complete, so a failed write never leaves a broken file behind. Returns an error message,
  // empty on success.
  std::string writePng(const std::string& path) const;
};

}  // namespace plat
