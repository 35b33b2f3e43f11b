#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/text/Bitmap.h"
#include "platform/text/Font.h"

namespace plat {

// Where a glyph sits in the atlas. UVs run top-left to bottom-right in page rows.
struct AtlasGlyph {
  int page = 0;
  glm::vec2 uvMin{0};
  glm::vec2 uvMax{0};
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  bool missing = false;
};

// Single-channel glyph pages packed in shelves. A full page opens another, so the atlas grows
// with the texts shown; pages never move glyphs already placed.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(int pageSize = 1024);

  // Rasterises on first use. A null font gives the missing-glyph box.
  const AtlasGlyph& glyph(const Font* font, char32_t cp, int pixelSize, int outline = 0);

  size_t pageCount() const { return pages_.size(); }
  const Bitmap& page(size_t i) const { return *pages_[i]; }
  // The rectangle of a page written since the last call (x, y, w, h; empty w when none), so
  // the one texture of a page is updated by that region alone.
  struct Region {
    int x = 0, y = 0, w = 0, h = 0;
  };
  Region takeDirty(size_t page);
  int pageSize() const { return pageSize_; }
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct Key {
    const Font* font;
    char32_t cp;
    int size;
    int outline;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Shelf {
    int y;
    int height;
    int x;
  };
  struct Page {
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  bool place(int w, int h, int& page, int& x, int& y);
  bool placeOn(size_t page, int w, int h, int& x, int& y);

  int pageSize_;
  std::vector<std::unique_ptr<Bitmap>> pages_;
  std::vector<Page> packing_;
  std::vector<Region> dirty_;
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
};

}  // namespace plat
