#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace plat {
namespace {
constexpr int kMinRaster = 4;
constexpr int kMaxRaster = 256;  // bigger text is drawn from 256-pixel glyphs, scaled
}  // namespace

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  parsed_ = false;
  setVerticesDirty();
}
void Label::setRichText(bool on) {
  richText_ = on;
  parsed_ = false;
  setVerticesDirty();
}
void Label::setFontSize(float size) {
  fontSize_ = std::max(1.0f, size);
  setVerticesDirty();
}
void Label::setAlignment(HAlign h, VAlign v) {
  settings_.hAlign = h;
  settings_.vAlign = v;
  setVerticesDirty();
}
void Label::setWrap(bool on) {
  settings_.wrap = on;
  setVerticesDirty();
}
void Label::setAutoSize(bool on, float minSize, float maxSize) {
  settings_.autoSize = on;
  settings_.minSize = std::max(1.0f, minSize);
  settings_.maxSize = std::max(settings_.minSize, maxSize);
  setVerticesDirty();
}
void Label::setLineSpacing(float factor) {
  settings_.lineSpacing = factor;
  setVerticesDirty();
}
void Label::setSpriteScale(float factor) {
  settings_.spriteScale = factor;
  setVerticesDirty();
}
void Label::setOutline(float width, const Color& color) {
  outlineWidth_ = std::max(0.0f, width);
  outlineColor_ = color;
  setVerticesDirty();
}

void Label::populateMesh(VertexBuilder& vb, const Rect& r) {
  if (!parsed_) {
    chars_ = richText_ ? RichText::parse(text_) : RichText::plain(text_);
    parsed_ = true;
  }
  sprites_.clear();
  UiSystem* sys = system();
  const Font* font = sys ? sys->resources().font() : nullptr;
  settings_.fontSize = fontSize_;
  settings_.box = r.size();
  layout_ = TextLayout::layout(chars_, font, settings_);
  if (!sys) return;  // nothing to draw glyphs with
  UiResources& res = sys->resources();

  const float size = layout_.fontSize;
  const Canvas* cv = canvas();
  const float pixelScale = cv ? cv->textPixelScale() : 1.0f;
  const int raster =
      std::clamp(static_cast<int>(std::lround(size * pixelScale)), kMinRaster, kMaxRaster);
  const float q = size / static_cast<float>(raster);  // canvas units per raster pixel
  const glm::vec2 origin(r.min.x, r.max.y);
  const Color base = color();

  auto glyphColor = [&](const RichChar& c) {
    if (!c.color) return Color32::fromFloat(base.vec());
    glm::vec4 v = c.color->toFloat();
    v.a *= base.a;
    return Color32::fromFloat(v);
  };
  auto drawGlyph = [&](const PlacedChar& p, int outline, Color32 col) {
    const RichChar& c = chars_[p.source];
    if (c.cp == ' ' || c.cp == '\t' || c.cp == 0x3000) return;
    const AtlasGlyph& g = res.atlas().glyph(font, c.cp, raster, outline);
    if (g.width == 0) return;
    const glm::vec2 pen = origin + p.pen;
    const glm::vec2 max(pen.x + (static_cast<float>(g.left) + static_cast<float>(g.width)) * q,
                        pen.y + static_cast<float>(g.top) * q);
    const glm::vec2 min(pen.x + static_cast<float>(g.left) * q,
                        max.y - static_cast<float>(g.height) * q);
    vb.setTexture(&res.atlas().page(static_cast<size_t>(g.page)));
    vb.addQuad(min, max, col, g.uvMin, g.uvMax);
  };

  // Outlines first, so a neighbour's outline never covers a letter.
  const int outlinePx = static_cast<int>(std::lround(outlineWidth_ / q));
  if (outlinePx > 0 && outlineColor_.a > 0) {
    glm::vec4 oc = outlineColor_.vec();
    oc.a *= base.a;
    for (const PlacedChar& p : layout_.chars)
      if (chars_[p.source].sprite < 0) drawGlyph(p, outlinePx, Color32::fromFloat(oc));
  }
  const float side = size * settings_.spriteScale;
  const Color32 spriteTint = Color32::fromFloat({1, 1, 1, base.a});
  for (const PlacedChar& p : layout_.chars) {
    const RichChar& c = chars_[p.source];
    if (c.sprite < 0) {
      drawGlyph(p, 0, glyphColor(c));
      continue;
    }
    const glm::vec2 pen = origin + p.pen;
    // Centred a little above the baseline, where lower-case letters have their middle.
    const glm::vec2 min(pen.x + side * 0.025f, pen.y + size * 0.36f - side * 0.5f);
    const Rect box{min, min + glm::vec2(side)};
    const Sprite* sp = res.icons().spriteForTag(c.sprite);
    sprites_.push_back({c.sprite, box, sp != nullptr});
    if (!sp) continue;
    vb.setTexture(sp->texture);
    vb.addQuad(box.min, box.max, spriteTint, sp->uvMin, sp->uvMax);
  }
}

}  // namespace plat
