#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Outcome.h"

namespace plat {

// Vertical metrics at a pixel size; descender is negative (below the baseline).
struct FontMetrics {
  float ascender = 0;
  float descender = 0;
  float lineHeight = 0;
};

// One rasterised glyph, single channel. `left` and `top` place the bitmap relative to the pen on
// the baseline (top = rows above the baseline).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> pixels;
  bool missing = false;  // the font has no such glyph: the bitmap is a hollow box
};

// The hollow box drawn for a glyph that no font has.
GlyphBitmap missingGlyphBox(int pixelSize, int outline);

// A FreeType face. Layout uses unhinted advances scaled linearly from font units, so text
// measures the same at every size; bitmaps are rendered at whole pixel sizes.
class Font {
 public:
  // A readable reason when the file or face can't be opened.
  static Outcome<std::unique_ptr<Font>> open(const std::string& path, int faceIndex);
  // Family name of every face in a font file (collections hold several); empty when unreadable.
  static std::vector<std::string> familyNames(const std::string& path);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }
  int faceIndex() const { return faceIndex_; }
  const std::string& family() const { return family_; }

  bool hasGlyph(char32_t cp) const;
  FontMetrics metrics(float pixelSize) const;
  // Advance of a glyph; a missing glyph advances by the width of its box.
  float advance(char32_t cp, float pixelSize) const;
  // `outline` > 0 gives the glyph grown by that many pixels all round (for outlined text).
  GlyphBitmap rasterize(char32_t cp, int pixelSize, int outline) const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  uint32_t glyphIndex(char32_t cp) const;

  std::unique_ptr<Impl> impl_;
  std::string path_;
  int faceIndex_ = 0;
  std::string family_;
  int unitsPerEm_ = 1000;
  int ascenderUnits_ = 800;
  int descenderUnits_ = -200;
  int lineUnits_ = 1000;
  mutable std::unordered_map<char32_t, int> advanceUnits_;
};

}  // namespace plat
