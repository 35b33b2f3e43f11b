#pragma once

#include <string>
#include <vector>

#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace plat {

// Text in the game's font, laid into the element's rectangle. Rich text (on by default) takes
// colour spans and inline icons from the icon sheet; the label's colour tints the plain text
// and its alpha fades everything, spans and icons included. Numbers and titles take an outline.
// Sizes are canvas units (pixels at design size on the HUD).
class Label : public Graphic {
 public:
  Label() { setRaycastTarget(false); }

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool richText() const { return richText_; }
  void setRichText(bool on);
  float fontSize() const { return fontSize_; }
  void setFontSize(float size);
  void setAlignment(HAlign h, VAlign v);
  void setWrap(bool on);
  // With auto-size on, the size is the largest in [min, max] that fits the rectangle.
  void setAutoSize(bool on, float minSize = 10, float maxSize = 72);
  void setLineSpacing(float factor);
  void setSpriteScale(float factor);
  void setOutline(float width, const Color& color);
  void setAlpha(float a) { setColor(color().withAlpha(a)); }

  // From the last build of the mesh.
  const TextLayoutResult& layoutResult() const { return layout_; }
  float shownFontSize() const { return layout_.fontSize; }
  // Where each inline icon went, in the element's own space, in text order.
  struct PlacedSprite {
    int index;
    Rect rect;
    bool found;  // false: the sheet has no such icon and nothing was drawn
  };
  const std::vector<PlacedSprite>& placedSprites() const { return sprites_; }

 protected:
  void populateMesh(VertexBuilder& vb, const Rect& r) override;

 private:
  std::string text_;
  bool richText_ = true;
  bool parsed_ = false;
  std::vector<RichChar> chars_;
  TextLayoutSettings settings_;
  float fontSize_ = 44;
  float outlineWidth_ = 0;
  Color outlineColor_ = Color(0.23f, 0.18f, 0.16f, 1.0f);
  TextLayoutResult layout_;
  std::vector<PlacedSprite> sprites_;
};

}  // namespace plat
