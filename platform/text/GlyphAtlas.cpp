#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace plat {
namespace {
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding into the neighbour
}

size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.font);
  h ^= std::hash<uint64_t>()((static_cast<uint64_t>(k.cp) << 24) ^
                             (static_cast<uint64_t>(k.size) << 8) ^
                             static_cast<uint64_t>(k.outline)) +
       0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::clamp(pageSize, 64, 4096)) {}

bool GlyphAtlas::placeOn(size_t index, int w, int h, int& x, int& y) {
  Page& p = packing_[index];
  // The lowest shelf that is tall enough (and not far too tall) with room left.
  Shelf* best = nullptr;
  for (Shelf& s : p.shelves)
    if (s.height >= h && s.height <= h + h / 2 + 2 && s.x + w <= pageSize_ &&
        (!best || s.height < best->height))
      best = &s;
  if (!best) {
    if (p.nextY + h > pageSize_ || w > pageSize_) return false;
    p.shelves.push_back({p.nextY, h, 0});
    p.nextY += h;
    best = &p.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += w;
  return true;
}

bool GlyphAtlas::place(int w, int h, int& page, int& x, int& y) {
  for (size_t i = 0; i < packing_.size(); ++i)
    if (placeOn(i, w, h, x, y)) {
      page = static_cast<int>(i);
      return true;
    }
  pages_.push_back(std::make_unique<Bitmap>(pageSize_, pageSize_, 1));
  packing_.emplace_back();
  dirty_.push_back({0, 0, pageSize_, pageSize_});
  page = static_cast<int>(pages_.size() - 1);
  return placeOn(pages_.size() - 1, w, h, x, y);
}

GlyphAtlas::Region GlyphAtlas::takeDirty(size_t page) {
  if (page >= dirty_.size()) return {};
  return std::exchange(dirty_[page], Region{});
}

const AtlasGlyph& GlyphAtlas::glyph(const Font* font, char32_t cp, int pixelSize, int outline) {
  const Key key{font, cp, pixelSize, outline};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  GlyphBitmap bm =
      font ? font->rasterize(cp, pixelSize, outline) : missingGlyphBox(pixelSize, outline);
  // Bitmaps beyond a page are cut; that only happens with absurd sizes.
  const int w = std::min(bm.width, pageSize_ - kPadding);
  const int h = std::min(bm.height, pageSize_ - kPadding);
  AtlasGlyph g;
  g.width = w;
  g.height = h;
  g.left = bm.left;
  g.top = bm.top;
  g.missing = bm.missing;
  int page = 0, x = 0, y = 0;
  if (w > 0 && h > 0 && place(w + kPadding, h + kPadding, page, x, y)) {
    Bitmap& dst = *pages_[static_cast<size_t>(page)];
    for (int row = 0; row < h; ++row)
      std::copy_n(bm.pixels.begin() + static_cast<ptrdiff_t>(row) * bm.width, w,
                  dst.at(x, y + row));
    ++dst.version;
    Region& d = dirty_[static_cast<size_t>(page)];
    if (d.w <= 0) {
      d = {x, y, w, h};
    } else {
      const int x1 = std::max(d.x + d.w, x + w), y1 = std::max(d.y + d.h, y + h);
      d.x = std::min(d.x, x);
      d.y = std::min(d.y, y);
      d.w = x1 - d.x;
      d.h = y1 - d.y;
    }
    g.page = page;
    const float inv = 1.0f / static_cast<float>(pageSize_);
    g.uvMin = glm::vec2(x, y) * inv;
    g.uvMax = glm::vec2(x + w, y + h) * inv;
  } else {
    g.width = g.height = 0;  // blank (a space) or unplaceable: nothing to draw
  }
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace plat
