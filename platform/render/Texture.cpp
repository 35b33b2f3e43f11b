#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace plat {
namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height, Format format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      id_(nextTextureId++) {
  pixels_.assign(static_cast<size_t>(width_) * height_ * channels(), 0);
}

void Texture::setFilter(Filter f) {
  filter_ = f;
  paramsDirty_ = true;
  ++version_;
}

void Texture::setWrap(Wrap w) {
  wrap_ = w;
  paramsDirty_ = true;
  ++version_;
}

void Texture::setMipmaps(bool on) {
  mipmaps_ = on;
  markAllDirty();
}

void Texture::markAllDirty() {
  fullDirty_ = true;
  paramsDirty_ = true;
  dirty_ = {0, 0, width_, height_};
  ++version_;
}

void Texture::setPixels(std::vector<uint8_t> pixels) {
  const size_t want = static_cast<size_t>(width_) * height_ * channels();
  if (pixels.size() != want)
    throw std::invalid_argument("texture of " + std::to_string(width_) + "x" +
                                std::to_string(height_) + " needs " + std::to_string(want) +
                                " bytes, got " + std::to_string(pixels.size()));
  pixels_ = std::move(pixels);
  markAllDirty();
}

void Texture::updateRegion(int x, int y, int w, int h, const uint8_t* data) {
  if (!data) return;
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  if (x1 <= x0 || y1 <= y0) return;
  const int ch = channels();
  for (int row = y0; row < y1; ++row) {
    const uint8_t* src = data + (static_cast<size_t>(row - y) * w + (x0 - x)) * ch;
    uint8_t* dst = pixels_.data() + (static_cast<size_t>(row) * width_ + x0) * ch;
    std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * ch);
  }
  if (dirty_.w <= 0 || dirty_.h <= 0) {
    dirty_ = {x0, y0, x1 - x0, y1 - y0};
  } else {
    const int dx1 = std::max(dirty_.x + dirty_.w, x1), dy1 = std::max(dirty_.y + dirty_.h, y1);
    dirty_.x = std::min(dirty_.x, x0);
    dirty_.y = std::min(dirty_.y, y0);
    dirty_.w = dx1 - dirty_.x;
    dirty_.h = dy1 - dirty_.y;
  }
  ++version_;
}

void Texture::resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  pixels_.assign(static_cast<size_t>(width_) * height_ * channels(), 0);
  markAllDirty();
}

void Texture::setPixel(int x, int y, const glm::u8vec4& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t px[4] = {c.r, c.g, c.b, c.a};
  if (format_ == Format::R8) px[0] = c.a;
  updateRegion(x, y, 1, 1, px);
}

void Texture::markUploaded() const {
  dirty_ = {};
  fullDirty_ = false;
  paramsDirty_ = false;
  uploadedVersion_ = version_;
}

std::shared_ptr<Texture> Texture::white() {
  auto t = std::make_shared<Texture>(1, 1);
  t->setPixels({255, 255, 255, 255});
  return t;
}

std::shared_ptr<Texture> Texture::softDisc(int size, float hardness) {
  auto t = std::make_shared<Texture>(size, size);
  std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
      const float d = std::sqrt(dx * dx + dy * dy);
      float a = 1.0f - std::clamp((d - hardness) / (1.0f - hardness), 0.0f, 1.0f);
      a = a * a * (3 - 2 * a);
      uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  t->setPixels(std::move(px));
  return t;
}

std::shared_ptr<Texture> Texture::gradient(const glm::u8vec4& top, const glm::u8vec4& bottom,
                                           int height) {
  auto t = std::make_shared<Texture>(1, height);
  std::vector<uint8_t> px(static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    const float f = height > 1 ? static_cast<float>(y) / (height - 1) : 0.0f;
    const glm::vec4 c = glm::mix(glm::vec4(top), glm::vec4(bottom), f);
    for (int k = 0; k < 4; ++k) px[static_cast<size_t>(y) * 4 + k] = static_cast<uint8_t>(c[k]);
  }
  t->setPixels(std::move(px));
  return t;
}

}  // namespace plat
