#include "platform/render/Image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// Static, so another module may compile its own copy of the writer without a clash.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace plat {

std::array<uint8_t, 4> Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const size_t i = (static_cast<size_t>(y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::flipVertically() {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> tmp(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = rgba.data() + y * row;
    uint8_t* b = rgba.data() + (height - 1 - y) * row;
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
}

std::string Image::writePng(const std::string& path) const {
  if (empty() || rgba.size() != static_cast<size_t>(width) * height * 4)
    return "cannot write " + path + ": the picture is empty";
  const std::string temp = path + ".part";
  if (!stbi_write_png(temp.c_str(), width, height, 4, rgba.data(), width * 4)) {
    const std::string why = errno ? std::strerror(errno) : "write failed";
    std::remove(temp.c_str());
    return "cannot write " + path + ": " + why;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    std::remove(temp.c_str());
    return "cannot write " + path + ": " + why;
  }
  return {};
}

}  // namespace plat
