/*
 * Shared styling for list entries: one call returns the fixed colour set, the other lays a track,
 * a horizontally filled image and a label under a parent. The bar starts empty with blank text,
 * and the caller drives it through the two returned pointers, which stay owned by the scene
 * objects.
 */
#include "content/hud/ListEntryParts.h"

#include "content/kit/HudKit.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace content {

bakery::JobColors ListEntryParts::colors() {
  return {.incompleteTitle = HudColors::of(HudColors::kInk),
          .incompleteBorder = HudColors::of(0xEBD9C0),
          .incompleteBackground = HudColors::of(0xFFF8EC),
          .completeTitle = HudColors::of(0x2F8F4A),
          .completeBorder = HudColors::of(HudColors::kPrimary),
          .completeBackground = HudColors::of(0xE6F7E9),
          .incompleteText = HudColors::of(0x8A5A1E)};
}

ListEntryParts::Bar ListEntryParts::bar(HudKit& k, plat::Transform& parent, glm::vec2 anchor,
                                        glm::vec2 size, glm::vec2 pos, uint32_t color,
                                        float textSize) {
  plat::RectTransform& track = k.node("Track", parent, anchor, size, pos);
  k.pill(track, 0xEADBC8, false);
  // The fill is inset: its left offset of 8 is half of the 16 taken off the width. A 300 by 40
  // track gets a 284 by 26 fill.
  plat::RectTransform& fillRt =
      k.node("Fill", track.transform(), {0, 0.5f}, {size.x - 16, size.y - 14}, {8, 0});
  auto& fill = fillRt.gameObject().addComponent<plat::UiImage>();
  fill.setColor(HudColors::of(color));
  fill.setType(plat::UiImage::Type::kFilled);
  fill.setFillMethod(plat::UiImage::FillMethod::kHorizontal);
  fill.setFillAmount(0);
  // Made after the fill, so the words lie over it.
  plat::RectTransform& textRt = k.fill("Text", track.transform());
  auto& text = k.text(textRt.transform(), "", textSize, plat::HAlign::kCenter, 0xFFFFFF, 4);
  return {&fill, &text};
}

}  // namespace content
