#include "content/hud/GoodPicture.h"

#include <cmath>
#include <string>

#include "content/kit/HudKit.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIRoundRect.h"
#include "game/world/OvenProductSO.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

using plat::Color;

Color shade(const Color& c, float by) {
  const float k = 1.0f + by;
  const auto ch = [k, by](float v) { return by >= 0 ? v + (1.0f - v) * by : v * k; };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

struct Painter {
  HudKit& kit;
  plat::Transform& parent;
  float s;  // one unit: a hundredth of the picture

  bakery::UIPill& disc(const char* name, float w, float h, float x, float y, const Color& c,
                       float rotate = 0) {
    plat::RectTransform& rt = kit.node(name, parent, {0.5f, 0.5f}, {w * s, h * s}, {x * s, y * s});
    if (rotate != 0) rt.transform().setLocalEulerAngles({0, 0, rotate});
    auto& p = rt.gameObject().addComponent<bakery::UIPill>();
    p.setVerticalGradient(shade(c, 0.16f), shade(c, -0.08f));
    p.setRaycastTarget(false);
    return p;
  }
  void box(const char* name, float w, float h, float x, float y, const Color& c, float radius) {
    plat::RectTransform& rt = kit.node(name, parent, {0.5f, 0.5f}, {w * s, h * s}, {x * s, y * s});
    auto& r = rt.gameObject().addComponent<bakery::UIRoundRect>();
    r.cornerRadius = radius * s;
    r.setVerticalGradient(shade(c, 0.14f), shade(c, -0.1f));
    r.setRaycastTarget(false);
  }
  void shadowBelow(float w) {
    disc("Shadow", w, w * 0.22f, 0, -40, Color(0.23f, 0.18f, 0.16f, 0.16f));
  }
};

}  // namespace

void GoodPicture::draw(HudKit& kit, plat::Transform& container, const bakery::OvenProductSO& p,
                       float size) {
  Painter d{kit, container, size / 100.0f};
  const Color c = p.color, a = p.accentColor;
  const Color hole(0.96f, 0.91f, 0.84f, 1);  // the card's plate shows through
  const std::string& id = p.id;
  d.shadowBelow(80);
  if (id == "cookie") {
    d.disc("Body", 80, 76, 0, 0, c);
    const float chips[][2] = {{-18, 14}, {12, 20}, {20, -8}, {-8, -14}, {-24, -6}, {4, 2}};
    for (const auto& ch : chips) d.disc("Chip", 12, 11, ch[0], ch[1], a);
  } else if (id == "croissant") {
    for (int i = -2; i <= 2; ++i) {
      const float w = 34 - std::abs(i) * 6.0f;
      d.disc("Roll", w, 46 - std::abs(i) * 8.0f, i * 16.0f, std::abs(i) * -5.0f,
             i % 2 ? shade(c, -0.06f) : c, i * -14.0f);
    }
  } else if (id == "donut" || id == "bagel") {
    d.disc("Ring", 82, 78, 0, 0, c);
    if (id == "donut") d.disc("Glaze", 68, 64, 0, 2, a);
    d.disc("Hole", 24, 22, 0, 2, hole);
    if (id == "donut") {
      const float bits[][3] = {{-20, 18, 30}, {18, 20, -40}, {22, -12, 70}, {-18, -16, -20}};
      for (const auto& b : bits) d.disc("Sprinkle", 12, 5, b[0], b[1], Color::white(), b[2]);
    } else {
      for (int i = 0; i < 7; ++i)
        d.disc("Seed", 6, 4, -22.0f + i * 7.5f, 18.0f - (i % 3) * 14.0f, a, i * 25.0f);
    }
  } else if (id == "cupcake" || id == "muffin") {
    d.box("Wrapper", 60, 38, 0, -18, id == "cupcake" ? Color::fromRgbHex(0x4D96FF) : c, 10);
    d.disc("Top", 78, 54, 0, 12, id == "cupcake" ? a : shade(c, 0.1f));
    if (id == "cupcake")
      d.disc("Cherry", 18, 18, 0, 40, Color::fromRgbHex(0xFF4D4D));
    else
      for (int i = 0; i < 4; ++i) d.disc("Berry", 9, 9, -18.0f + i * 12, 12.0f + (i % 2) * 8, a);
  } else if (id == "pretzel") {
    d.disc("LoopL", 48, 52, -16, 4, c, 20);
    d.disc("LoopR", 48, 52, 16, 4, c, -20);
    d.disc("HoleL", 16, 20, -16, 8, hole);
    d.disc("HoleR", 16, 20, 16, 8, hole);
    d.disc("Knot", 26, 18, 0, -16, shade(c, -0.08f));
    for (int i = 0; i < 6; ++i) d.disc("Salt", 6, 6, -28.0f + i * 11, -2.0f + (i % 2) * 22, a);
  } else {
    // A layer cake and anything else: stacked layers with a cream top.
    d.box("Base", 76, 22, 0, -22, c, 8);
    d.box("Layer", 76, 10, 0, -8, a, 4);
    d.box("Middle", 76, 22, 0, 6, c, 8);
    d.disc("Cream", 80, 22, 0, 20, a);
    d.disc("Cherry", 16, 16, 0, 32, Color::fromRgbHex(0xFF4D4D));
  }
}

}  // namespace content
