#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/text/Bitmap.h"

namespace plat {

class GlyphAtlas;

// The one texture, and the one material canvases draw it with, of each picture the interface
// draws from (glyph pages, icon sheets), shared by every canvas. A glyph page that grew is
// updated by the region its new glyphs took; other pictures again whole when they change.
class UiTextures {
 public:
  // `atlas` may be null: every picture is then copied whole when it changes.
  explicit UiTextures(GlyphAtlas* atlas = nullptr) : atlas_(atlas) {}

  // Brought up to date with the bitmap first.
  const std::shared_ptr<Material>& materialFor(const Bitmap& bitmap);
  // The texture of a bitmap already drawn, or null.
  const Texture* textureOf(const Bitmap& bitmap) const;

  // An unlit, vertex-coloured, see-through material that ignores depth: how canvases draw.
  static std::shared_ptr<Material> canvasMaterial(std::shared_ptr<Texture> texture);

 private:
  struct Entry {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    uint64_t version = 0;
  };
  bool updateFromAtlas(const Bitmap& bitmap, Texture& texture);

  GlyphAtlas* atlas_;
  std::unordered_map<const Bitmap*, Entry> entries_;
  std::vector<uint8_t> scratch_;
};

}  // namespace plat
