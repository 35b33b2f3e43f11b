/*
 * Creates UI objects from a few numbers: a rectangle is made under a parent, a shape, label or
 * image is added to it, and a reference comes back for further changes. Larger pieces are composed
 * from the smaller ones, back to front, because later siblings cover earlier ones. The kit
 * remembers nothing it has built; it holds just the scene, the icon sheet and the click sound.
 * Some child names are looked up again after building, so they are part of the contract.
 */
#include "content/kit/HudKit.h"

#include <algorithm>

#include "game/ui/UIButton.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIRoundRect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"

namespace content {

using plat::Color;

// Blends toward white: 0 gives the colour itself and 1 gives white.
Color HudColors::lighter(uint32_t rgb, float by) {
  return Color::lerp(of(rgb), Color::white(), by);
}

// Scales the three channels alike, which keeps the hue: with 0.22, a channel of 0.5 becomes 0.39.
// The result is opaque, and `by` must not exceed 1 or the channels turn negative.
Color HudColors::darker(uint32_t rgb, float by) {
  const Color c = of(rgb);
  return {c.r * (1 - by), c.g * (1 - by), c.b * (1 - by), 1.0f};
}

plat::RectTransform& HudKit::node(const std::string& name, plat::Transform& parent,
                                  glm::vec2 anchor, glm::vec2 size, glm::vec2 pos) {
  plat::RectTransform& rt = plat::makeUiObject(scene_, name, &parent);
  rt.place(anchor, size, pos);
  return rt;
}

// Needs no size, since the rectangle follows its parent's when that changes.
plat::RectTransform& HudKit::fill(const std::string& name, plat::Transform& parent) {
  plat::RectTransform& rt = plat::makeUiObject(scene_, name, &parent);
  rt.stretchToParent();
  return rt;
}

// Even the flat variant sets a gradient, with the same colour at both ends. The call adds a new
// component, so use it once per rectangle.
bakery::UIRoundRect& HudKit::roundRect(plat::RectTransform& rt, uint32_t rgb, float radius,
                                       bool gradient) {
  auto& r = rt.gameObject().addComponent<bakery::UIRoundRect>();
  r.cornerRadius = radius;
  if (gradient)
    r.setVerticalGradient(HudColors::lighter(rgb, 0.12f), HudColors::of(rgb));
  else
    r.setVerticalGradient(HudColors::of(rgb), HudColors::of(rgb));
  return r;
}

bakery::UIPill& HudKit::pill(plat::RectTransform& rt, uint32_t rgb, bool gradient) {
  auto& p = rt.gameObject().addComponent<bakery::UIPill>();
  if (gradient)
    p.setVerticalGradient(HudColors::lighter(rgb, 0.12f), HudColors::of(rgb));
  else
    p.setVerticalGradient(HudColors::of(rgb), HudColors::of(rgb));
  return p;
}

void HudKit::shadow(plat::Transform& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos,
                    float radius, bool centred) {
  // Two layers, the outer fainter: a cheap soft edge.
  for (int i = 0; i < 2; ++i) {
    // The larger layer is made first so that the smaller one lies over it; 14 more in size means 7
    // more on either side of a centred shape.
    const float grow = i == 0 ? 14.0f : 4.0f;
    plat::RectTransform& rt =
        node("Shadow", parent, anchor, size + glm::vec2(grow), pos + glm::vec2(0, -12));
    if (centred) rt.setPivot({0.5f, 0.5f});
    auto& r = rt.gameObject().addComponent<bakery::UIRoundRect>();
    // The radius grows with the shape but stops at half its shorter side. A 400 by 110 shape with
    // radius 60 gets min(67, 62) = 62 in the outer layer, exactly half of 124.
    r.cornerRadius = std::min(radius + grow / 2, std::min(size.x, size.y) / 2 + grow / 2);
    // Where the layers overlap, the darkness adds up to about 0.1: 1 - 0.96 * 0.94.
    const Color c(0, 0, 0, i == 0 ? 0.04f : 0.06f);
    r.setVerticalGradient(c, c);
    // The shadow reaches beyond its shape, and must not catch touches there.
    r.setRaycastTarget(false);
  }
}

// The shadow is a sibling of the panel, not a child. Moving or hiding the returned rectangle alone
// leaves the shadow behind; put both under a common parent if they have to move.
plat::RectTransform& HudKit::panel(const std::string& name, plat::Transform& parent,
                                   glm::vec2 anchor, glm::vec2 size, glm::vec2 pos, uint32_t rgb,
                                   float radius) {
  shadow(parent, anchor, size, pos, radius);
  plat::RectTransform& rt = node(name, parent, anchor, size, pos);
  roundRect(rt, rgb, radius);
  return rt;
}

// The label gets a stretched child of its own, so the parent can carry a shape and the alignment
// works within the parent's bounds. An empty string is fine for text that is set later.
plat::Label& HudKit::text(plat::Transform& parent, const std::string& s, float size, plat::HAlign h,
                          uint32_t rgb, float outline) {
  plat::RectTransform& rt = fill("Text", parent);
  auto& l = rt.gameObject().addComponent<plat::Label>();
  l.setText(s);
  l.setFontSize(size);
  l.setAlignment(h, plat::VAlign::kMiddle);
  l.setColor(HudColors::of(rgb));
  if (outline > 0) l.setOutline(outline, HudColors::of(HudColors::kInk));
  return l;
}

plat::UiImage& HudKit::icon(plat::Transform& parent, plat::Icon which, glm::vec2 anchor, float size,
                            glm::vec2 pos) {
  plat::RectTransform& rt = node("Icon", parent, anchor, {size, size}, pos);
  auto& img = rt.gameObject().addComponent<plat::UiImage>();
  // Without an icon sheet the image still exists, just without a sprite, so callers can go on to
  // colour it.
  if (icons_) img.setSprite(&icons_->sprite(which));
  img.setRaycastTarget(false);
  return img;
}

bakery::UIButton& HudKit::button(const std::string& name, plat::Transform& parent, glm::vec2 anchor,
                                 glm::vec2 size, glm::vec2 pos, uint32_t rgb,
                                 const std::string& caption, bakery::GameAction<> action,
                                 float radius, float captionSize) {
  plat::RectTransform& rt = node(name, parent, anchor, size, pos);
  // The shadow rides with the button, so it follows a button that moves or grows.
  shadow(rt.transform(), {0.5f, 0.5f}, size, {0, 0}, radius);
  // The darker base shows below the face: a chunky, pressable look.
  plat::RectTransform& base = node("Base", rt.transform(), {0.5f, 0.5f}, size, {0, -8});
  // The base has the face's size but sits 8 lower, so a strip 8 high shows beneath the face.
  auto& baseShape = base.gameObject().addComponent<bakery::UIRoundRect>();
  baseShape.cornerRadius = radius;
  baseShape.setVerticalGradient(HudColors::darker(rgb, 0.22f), HudColors::darker(rgb, 0.28f));
  baseShape.setRaycastTarget(false);
  plat::RectTransform& face = node("Face", rt.transform(), {0.5f, 0.5f}, size, {0, 0});
  auto& faceShape = face.gameObject().addComponent<bakery::UIRoundRect>();
  faceShape.cornerRadius = radius;
  faceShape.setVerticalGradient(HudColors::lighter(rgb, 0.15f), HudColors::of(rgb));
  // A soft highlight across the top half.
  plat::RectTransform& shine = node("Shine", face.transform(), {0.5f, 1.0f},
                                    {size.x - 24, size.y * 0.36f}, {0, -size.y * 0.2f});
  // On a 400 by 140 button the highlight measures 376 by 50.4 and starts 28 below the top. Its
  // width is the button's less 24, so buttons must be wider than that.
  auto& shineShape = shine.gameObject().addComponent<bakery::UIPill>();
  shineShape.setVerticalGradient(Color(1, 1, 1, 0.28f), Color(1, 1, 1, 0.04f));
  shineShape.setRaycastTarget(false);
  if (!caption.empty())
    text(face.transform(), caption, captionSize, plat::HAlign::kCenter, 0xFFFFFF, 5);
  // Added last because it points at the face and the base. What it receives as its shadow is the
  // darker base, not the soft layers made by shadow().
  return rt.gameObject().addComponent<bakery::UIButton>(
      bakery::UIButton::Settings{.response = std::move(action),
                                 .isDelayed = true,
                                 .click = click_,
                                 .background = &faceShape,
                                 .shadow = &base.gameObject(),
                                 .enabledColor = Color::white(),
                                 .disabledColor = Color(0.85f, 0.85f, 0.85f, 0.55f)});
}

// A radius of 55 on a 110 square makes the button a circle. The caption is empty, so no label lies
// under the cross.
bakery::UIButton& HudKit::closeButton(plat::Transform& panel, bakery::GameAction<> action) {
  bakery::UIButton& b = button("Close", panel, {1, 1}, {110, 110}, {-24, -24}, HudColors::kWarning,
                               "", std::move(action), 55);
  plat::Transform& face = *b.transform().find("Face");
  icon(face, plat::Icon::kCross, {0.5f, 0.5f}, 64).setColor(Color::white());
  return b;
}

}  // namespace content
