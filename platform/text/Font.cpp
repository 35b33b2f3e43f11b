#include "platform/text/Font.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace plat {

struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  int currentSize = -1;

  ~Impl() {
    if (stroker) FT_Stroker_Done(stroker);
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
  void setSize(int px) {
    if (px == currentSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    currentSize = px;
  }
};

namespace {

// The box drawn for a glyph the font lacks: 0.5 em wide, cap-height tall, 1/12 em strokes.
constexpr float kBoxWidthEm = 0.5f;
constexpr float kBoxHeightEm = 0.7f;

}  // namespace

GlyphBitmap missingGlyphBox(int pixelSize, int outline) {
  GlyphBitmap g;
  g.missing = true;
  const int w = std::max(3, static_cast<int>(std::lround(pixelSize * kBoxWidthEm)));
  const int h = std::max(3, static_cast<int>(std::lround(pixelSize * kBoxHeightEm)));
  const int stroke = std::max(1, pixelSize / 12) + outline;
  g.width = w + 2 * outline;
  g.height = h + 2 * outline;
  g.left = static_cast<int>(std::lround(pixelSize * 0.05f)) - outline;
  g.top = h + outline;
  g.pixels.assign(static_cast<size_t>(g.width * g.height), 0);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x)
      if (x < stroke || y < stroke || x >= g.width - stroke || y >= g.height - stroke)
        g.pixels[static_cast<size_t>(y * g.width + x)] = 255;
  return g;
}

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

Outcome<std::unique_ptr<Font>> Font::open(const std::string& path, int faceIndex) {
  auto fail = [](std::string why) {
    return Outcome<std::unique_ptr<Font>>::failure(std::move(why));
  };
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) return fail("FreeType could not start");
  if (FT_New_Face(impl->library, path.c_str(), faceIndex, &impl->face) != 0)
    return fail("cannot open font face " + std::to_string(faceIndex) + " of '" + path + "'");
  if (!FT_IS_SCALABLE(impl->face)) return fail("font '" + path + "' is not scalable");
  FT_Stroker_New(impl->library, &impl->stroker);
  std::unique_ptr<Font> font(new Font(std::move(impl)));
  FT_Face f = font->impl_->face;
  font->path_ = path;
  font->faceIndex_ = faceIndex;
  font->family_ = f->family_name ? f->family_name : "";
  font->unitsPerEm_ = std::max<int>(1, f->units_per_EM);
  font->ascenderUnits_ = f->ascender;
  font->descenderUnits_ = f->descender;
  font->lineUnits_ = std::max<int>(f->height, f->ascender - f->descender);
  return Outcome<std::unique_ptr<Font>>::success(std::move(font));
}

std::vector<std::string> Font::familyNames(const std::string& path) {
  std::vector<std::string> names;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return names;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), -1, &face) == 0) {
    const long count = face->num_faces;
    FT_Done_Face(face);
    for (long i = 0; i < count; ++i) {
      if (FT_New_Face(lib, path.c_str(), i, &face) != 0) {
        names.emplace_back();
        continue;
      }
      names.emplace_back(face->family_name ? face->family_name : "");
      FT_Done_Face(face);
    }
  }
  FT_Done_FreeType(lib);
  return names;
}

uint32_t Font::glyphIndex(char32_t cp) const {
  return FT_Get_Char_Index(impl_->face, cp);
}

bool Font::hasGlyph(char32_t cp) const {
  return glyphIndex(cp) != 0;
}

FontMetrics Font::metrics(float pixelSize) const {
  const float k = pixelSize / static_cast<float>(unitsPerEm_);
  return {ascenderUnits_ * k, descenderUnits_ * k, lineUnits_ * k};
}

float Font::advance(char32_t cp, float pixelSize) const {
  auto it = advanceUnits_.find(cp);
  if (it == advanceUnits_.end()) {
    int units = -1;
    if (const uint32_t gi = glyphIndex(cp)) {
      FT_Fixed adv = 0;
      if (FT_Get_Advance(impl_->face, gi, FT_LOAD_NO_SCALE, &adv) == 0)
        units = static_cast<int>(adv);
    }
    it = advanceUnits_.emplace(cp, units).first;
  }
  if (it->second < 0) return pixelSize * (kBoxWidthEm + 0.1f);
  return it->second * pixelSize / static_cast<float>(unitsPerEm_);
}

GlyphBitmap Font::rasterize(char32_t cp, int pixelSize, int outline) const {
  pixelSize = std::clamp(pixelSize, 1, 512);
  outline = std::clamp(outline, 0, 64);
  const uint32_t gi = glyphIndex(cp);
  if (gi == 0) return missingGlyphBox(pixelSize, outline);
  impl_->setSize(pixelSize);
  FT_Face face = impl_->face;
  if (FT_Load_Glyph(face, gi, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
    return missingGlyphBox(pixelSize, outline);
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return missingGlyphBox(pixelSize, outline);
  if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE && impl_->stroker) {
    FT_Stroker_Set(impl_->stroker, outline * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, impl_->stroker, 0, 1);
  }
  GlyphBitmap out;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bm = bg->bitmap;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.left = bg->left;
    out.top = bg->top;
    out.pixels.resize(static_cast<size_t>(out.width * out.height));
    for (int y = 0; y < out.height; ++y) {
      const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      std::copy(row, row + out.width, out.pixels.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
  }
  FT_Done_Glyph(glyph);
  return out;
}

}  // namespace plat
