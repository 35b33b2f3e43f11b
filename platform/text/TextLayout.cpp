#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace plat {
namespace {

constexpr float kEpsilon = 0.01f;

bool isSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0;
}

// Characters that must not start a line (closing punctuation).
bool noLineStart(char32_t c) {
  switch (c) {
    case '!':
    case ')':
    case ',':
    case '.':
    case ':':
    case ';':
    case '?':
    case ']':
    case '}':
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x300B:
    case 0x3011:
    case 0x2019:
    case 0x201D:
    case '%':
      return true;
    default:
      return false;
  }
}

// Characters that must not end a line (opening punctuation).
bool noLineEnd(char32_t c) {
  switch (c) {
    case '(':
    case '[':
    case '{':
    case 0xFF08:
    case 0x300C:
    case 0x300E:
    case 0x300A:
    case 0x3010:
    case 0x2018:
    case 0x201C:
      return true;
    default:
      return false;
  }
}

struct Line {
  size_t begin, end;  // [begin, end) into the text, trailing spaces excluded
  float width;
};

}  // namespace

bool TextLayout::isIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

TextLayoutResult TextLayout::layout(const std::vector<RichChar>& text, const Font* font,
                                    const TextLayoutSettings& s) {
  if (!s.autoSize) return layoutAt(text, font, s, s.fontSize);
  int lo = std::max(1, static_cast<int>(std::floor(s.minSize)));
  int hi = std::max(lo, static_cast<int>(std::floor(s.maxSize)));
  TextLayoutResult best = layoutAt(text, font, s, static_cast<float>(lo));
  if (!best.fits) return best;  // nothing fits: the smallest size, overflowing
  // Fitting is monotone in the size, so a binary search finds the largest fit.
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    TextLayoutResult r = layoutAt(text, font, s, static_cast<float>(mid));
    if (r.fits) {
      lo = mid;
      best = std::move(r);
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

TextLayoutResult TextLayout::layoutAt(const std::vector<RichChar>& text, const Font* font,
                                      const TextLayoutSettings& s, float size) {
  TextLayoutResult r;
  r.fontSize = size;
  r.metrics = font ? font->metrics(size) : FontMetrics{0.88f * size, -0.12f * size, 1.2f * size};
  const float spriteSide = size * s.spriteScale;

  auto advanceOf = [&](const RichChar& c) -> float {
    if (c.sprite >= 0) return spriteSide * 1.05f;
    if (c.cp == '\n' || c.cp < 0x20) return 0.0f;
    if (c.cp == '\t') return font ? font->advance(' ', size) * 4 : size;
    return font ? font->advance(c.cp, size) : size * 0.6f;
  };
  auto breakable = [&](const RichChar& c) { return c.sprite >= 0 || isIdeographic(c.cp); };
  // May a line end between text[k-1] and text[k]?
  auto breakBefore = [&](size_t k) {
    const RichChar& a = text[k - 1];
    const RichChar& b = text[k];
    if (b.sprite < 0 && noLineStart(b.cp)) return false;
    if (a.sprite < 0 && isSpace(a.cp)) return true;
    if (a.sprite < 0 && noLineEnd(a.cp)) return false;
    return breakable(a) || breakable(b);
  };

  const bool wrap = s.wrap && s.box.x > 0;
  std::vector<float> adv(text.size());
  for (size_t i = 0; i < text.size(); ++i) adv[i] = advanceOf(text[i]);

  std::vector<Line> lines;
  bool brokeInsideWord = false;
  auto trimmedWidth = [&](size_t b, size_t e) {
    while (e > b && text[e - 1].sprite < 0 && isSpace(text[e - 1].cp)) --e;
    float w = 0;
    for (size_t i = b; i < e; ++i) w += adv[i];
    return std::pair{e, w};
  };
  auto endLine = [&](size_t b, size_t e) {
    auto [te, w] = trimmedWidth(b, e);
    lines.push_back({b, te, w});
  };

  size_t start = 0;
  float width = 0;
  size_t lastBreak = 0;  // a break opportunity > start, or 0 when none on this line
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i].sprite < 0 && text[i].cp == '\n') {
      endLine(start, i);
      start = i + 1;
      width = 0;
      lastBreak = 0;
      continue;
    }
    if (i > start && breakBefore(i)) lastBreak = i;
    while (i > start && wrap && width + adv[i] > s.box.x + kEpsilon &&
           !(text[i].sprite < 0 && isSpace(text[i].cp))) {
      if (lastBreak <= start) brokeInsideWord = true;
      const size_t cut = lastBreak > start ? lastBreak : i;
      endLine(start, cut);
      start = cut;
      // text[i] is no space, so this stops at i at the latest.
      while (text[start].sprite < 0 && isSpace(text[start].cp)) ++start;
      width = 0;
      lastBreak = 0;
      for (size_t k = start; k < i; ++k) width += adv[k];
      for (size_t k = start + 1; k <= i; ++k)
        if (breakBefore(k)) lastBreak = k;
    }
    width += adv[i];
  }
  endLine(start, text.size());

  const float lineHeight = r.metrics.lineHeight * s.lineSpacing;
  const float ascent = r.metrics.ascender;
  const float textHeight =
      ascent - r.metrics.descender + lineHeight * static_cast<float>(lines.size() - 1);
  float maxWidth = 0;
  for (const Line& l : lines) maxWidth = std::max(maxWidth, l.width);
  r.size = {maxWidth, textHeight};
  r.lineCount = static_cast<int>(lines.size());
  r.fits = (s.box.x <= 0 || maxWidth <= s.box.x + kEpsilon) &&
           (s.box.y <= 0 || textHeight <= s.box.y + kEpsilon) && !brokeInsideWord;

  float top = 0;
  if (s.box.y > 0) {
    if (s.vAlign == VAlign::kMiddle) top = -(s.box.y - textHeight) * 0.5f;
    if (s.vAlign == VAlign::kBottom) top = -(s.box.y - textHeight);
  }
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float x = 0;
    if (s.hAlign == HAlign::kCenter) x = (s.box.x - l.width) * 0.5f;
    if (s.hAlign == HAlign::kRight) x = s.box.x - l.width;
    if (s.box.x <= 0)
      x = s.hAlign == HAlign::kLeft ? 0
                                    : (s.hAlign == HAlign::kCenter ? -l.width * 0.5f : -l.width);
    const float baseline = top - ascent - lineHeight * static_cast<float>(li);
    for (size_t i = l.begin; i < l.end; ++i) {
      if (text[i].sprite < 0 && text[i].cp < 0x20 && text[i].cp != '\t') continue;
      r.chars.push_back({i, {x, baseline}, adv[i], static_cast<int>(li)});
      x += adv[i];
    }
  }
  return r;
}

}  // namespace plat
