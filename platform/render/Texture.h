#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace plat {

// Pixels for the GPU, rows from the top (texture coordinate v = row / height, so the top row
// is v = 0): RGBA8 or one channel (coverage: a glyph atlas, whose
// single channel reads as alpha of white). Writes move version() on; sub-image updates are
// remembered as one dirty rectangle so a glyph atlas uploads only what changed.
class Texture {
 public:
  enum class Format { Rgba8, R8 };
  enum class Filter { Linear, Nearest };
  enum class Wrap { Clamp, Repeat };

  Texture(int width, int height, Format format = Format::Rgba8);

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  int channels() const { return format_ == Format::Rgba8 ? 4 : 1; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  Filter filter() const { return filter_; }
  void setFilter(Filter f);
  Wrap wrap() const { return wrap_; }
  void setWrap(Wrap w);
  bool mipmaps() const { return mipmaps_; }
  void setMipmaps(bool on);

  // The whole picture (size must be width * height * channels; else std::invalid_argument).
  void setPixels(std::vector<uint8_t> pixels);
  // A rectangle of it, `data` packed tightly; clipped to the texture.
  void updateRegion(int x, int y, int w, int h, const uint8_t* data);
  // Resizes, clearing to zero (a growing atlas copies its old pixels itself).
  void resize(int width, int height);
  void setPixel(int x, int y, const glm::u8vec4& rgba);

  uint64_t version() const { return version_; }
  uint64_t id() const { return id_; }
  // What changed since the last upload (x, y, w, h); all of it after setPixels or resize.
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;
  };
  const Region& dirty() const { return dirty_; }
  bool fullyDirty() const { return fullDirty_; }
  bool paramsDirty() const { return paramsDirty_; }
  // Called by the renderer once uploaded.
  void markUploaded() const;
  // The version at the last upload by any renderer: a renderer that uploaded some other
  // version since cannot trust dirty() to hold all it lacks.
  uint64_t uploadedVersion() const { return uploadedVersion_; }

  // Small generated pictures the platform draws with.
  static std::shared_ptr<Texture> white();
  // A soft round spot: white, alpha falling off to the rim (blob shadows, particles).
  static std::shared_ptr<Texture> softDisc(int size = 64, float hardness = 0.35f);
  // A vertical gradient from `top` to `bottom`.
  static std::shared_ptr<Texture> gradient(const glm::u8vec4& top, const glm::u8vec4& bottom,
                                           int height = 64);

 private:
  void markAllDirty();

  int width_;
  int height_;
  Format format_;
  Filter filter_ = Filter::Linear;
  Wrap wrap_ = Wrap::Clamp;
  bool mipmaps_ = false;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
  uint64_t id_;
  mutable Region dirty_;
  mutable bool fullDirty_ = true;
  mutable bool paramsDirty_ = true;
  mutable uint64_t uploadedVersion_ = 0;
};

}  // namespace plat
