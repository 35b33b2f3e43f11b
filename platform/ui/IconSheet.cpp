#include "platform/ui/IconSheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/IconPainter.h"

namespace plat {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = 3;
// The plain shapes sit in the last cells, after every icon.
constexpr int kRoundedCell = 21;
constexpr int kShadowCell = 22;
constexpr int kCircleCell = 23;
static_assert(static_cast<int>(Icon::kCount) <= kRoundedCell, "the icons run into the shapes");

constexpr Color32 rgb(uint32_t hex, uint8_t a = 255) {
  return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8),
          static_cast<uint8_t>(hex), a};
}

constexpr Color32 kInk = rgb(0x3A2E28);
constexpr Color32 kWhite = rgb(0xFFFFFF);

void star(IconPainter& p, glm::vec2 c, float outer, float inner, Color32 color) {
  std::vector<glm::vec2> pts;
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 5.0f;
    const float r = i % 2 ? inner : outer;
    pts.push_back(c + glm::vec2(std::sin(a), -std::cos(a)) * r);
  }
  p.polygon(pts, color);
}

void gem(IconPainter& p, Color32 light, Color32 mid, Color32 dark) {
  p.polygon({{0.30f, 0.22f}, {0.70f, 0.22f}, {0.90f, 0.42f}, {0.10f, 0.42f}}, light);
  p.polygon({{0.10f, 0.42f}, {0.90f, 0.42f}, {0.50f, 0.88f}}, mid);
  p.polygon({{0.36f, 0.42f}, {0.64f, 0.42f}, {0.50f, 0.88f}}, dark);
  p.polygon({{0.36f, 0.24f}, {0.50f, 0.24f}, {0.42f, 0.40f}, {0.24f, 0.40f}}, rgb(0xFFFFFF, 150));
}

}  // namespace

IconSheet::IconSheet() : bitmap_(kColumns * kCell, kRows * kCell, 4) {
  // Transparent white, so filtered edges fade to light rather than to black.
  for (size_t i = 0; i < bitmap_.pixels.size(); i += 4)
    bitmap_.pixels[i] = bitmap_.pixels[i + 1] = bitmap_.pixels[i + 2] = 255;
  for (int i = 0; i < static_cast<int>(Icon::kCount); ++i) {
    paintIcon(static_cast<Icon>(i), i);
    icons_[static_cast<size_t>(i)] = cellSprite(i);
  }

  const float k = 1.0f / kCell;
  {
    IconPainter p(bitmap_, {(kRoundedCell % kColumns) * kCell, (kRoundedCell / kColumns) * kCell},
                  kCell);
    p.roundRect({2 * k, 2 * k}, {1 - 2 * k, 1 - 2 * k}, 28 * k, kWhite);
    roundedRect_ = cellSprite(kRoundedCell);
    roundedRect_.border = glm::vec4(32);
  }
  {
    IconPainter p(bitmap_, {(kShadowCell % kColumns) * kCell, (kShadowCell / kColumns) * kCell},
                  kCell);
    p.roundRect({20 * k, 20 * k}, {1 - 20 * k, 1 - 20 * k}, 28 * k, rgb(0x000000), 24 * k);
    softShadow_ = cellSprite(kShadowCell);
    softShadow_.border = glm::vec4(48);
  }
  {
    IconPainter p(bitmap_, {(kCircleCell % kColumns) * kCell, (kCircleCell / kColumns) * kCell},
                  kCell);
    p.circle({0.5f, 0.5f}, 0.5f - 2 * k, kWhite);
    circle_ = cellSprite(kCircleCell);
  }
  IconPainter::bleed(bitmap_);
}

Sprite IconSheet::cellSprite(int cell) const {
  Sprite s;
  s.texture = &bitmap_;
  const glm::vec2 sheet(bitmap_.width, bitmap_.height);
  const glm::vec2 origin((cell % kColumns) * kCell, (cell / kColumns) * kCell);
  s.uvMin = origin / sheet;
  s.uvMax = (origin + glm::vec2(kCell)) / sheet;
  s.size = glm::vec2(kCell);
  return s;
}

const Sprite* IconSheet::spriteForTag(int index) const {
  if (index == coinIndex_) return &sprite(Icon::kCoin);
  if (index >= 1 && index < static_cast<int>(Icon::kCount))
    return &icons_[static_cast<size_t>(index)];
  return nullptr;
}

Outcome<void> IconSheet::setCoinIndex(int index) {
  if (index < 0 || (index >= 1 && index <= 4))
    return Outcome<void>::failure(
        "coin sprite index " + std::to_string(index) +
        " is not free: 1 to 4 are the gem, egg, cookie and customer, and it can't be negative");
  coinIndex_ = index;
  return Outcome<void>::success();
}

void IconSheet::paintIcon(Icon icon, int cell) {
  IconPainter p(bitmap_, {(cell % kColumns) * kCell, (cell / kColumns) * kCell}, kCell);
  const glm::vec2 c(0.5f);
  switch (icon) {
    case Icon::kCoin:
      p.circle(c, 0.44f, rgb(0xD99A1E));
      p.circle({0.5f, 0.47f}, 0.40f, rgb(0xFFC83D));
      p.ring({0.5f, 0.47f}, 0.30f, 0.04f, rgb(0xE8A825));
      star(p, {0.5f, 0.47f}, 0.17f, 0.075f, rgb(0xE8A825));
      p.circle({0.36f, 0.30f}, 0.05f, rgb(0xFFFFFF, 190));
      break;
    case Icon::kGem:
      gem(p, rgb(0x9BEBFF), rgb(0x39D5FF), rgb(0x1FA8D6));
      break;
    case Icon::kRareGem:
      gem(p, rgb(0xFFB3EC), rgb(0xFF5FD2), rgb(0xD63AAE));
      break;
    case Icon::kEgg:
      p.ellipse({0.5f, 0.54f}, {0.34f, 0.42f}, rgb(0xE8CFA5));
      p.ellipse({0.5f, 0.54f}, {0.30f, 0.38f}, rgb(0xFFF3DC));
      p.circle({0.40f, 0.46f}, 0.06f, rgb(0x9CCBB0));
      p.circle({0.60f, 0.64f}, 0.07f, rgb(0x9CCBB0));
      p.circle({0.56f, 0.34f}, 0.04f, rgb(0x9CCBB0));
      break;
    case Icon::kCookie:
      p.circle(c, 0.42f, rgb(0xA86E36));
      p.circle({0.5f, 0.48f}, 0.38f, rgb(0xC98B4B));
      for (glm::vec2 chip : {glm::vec2{0.36f, 0.36f},
                             {0.62f, 0.32f},
                             {0.48f, 0.56f},
                             {0.68f, 0.60f},
                             {0.32f, 0.62f}})
        p.circle(chip, 0.055f, rgb(0x5A3A22));
      break;
    case Icon::kCustomer:
      p.roundRect({0.18f, 0.56f}, {0.82f, 1.02f}, 0.22f, rgb(0x4D96FF));
      p.circle({0.5f, 0.34f}, 0.20f, rgb(0xF2C7A5));
      p.roundRect({0.30f, 0.10f}, {0.70f, 0.26f}, 0.08f, rgb(0x6B4A32));
      break;
    case Icon::kHeart:
      p.fill(
          [](glm::vec2 q) {
            const float a = IconPainter::circleDistance(q, {0.34f, 0.38f}, 0.20f);
            const float b = IconPainter::circleDistance(q, {0.66f, 0.38f}, 0.20f);
            const float t =
                IconPainter::polygonDistance(q, {{0.15f, 0.44f}, {0.85f, 0.44f}, {0.5f, 0.86f}});
            return std::min(std::min(a, b), t);
          },
          rgb(0xFF5C7A));
      break;
    case Icon::kClock:
      p.circle(c, 0.42f, kInk);
      p.circle(c, 0.35f, kWhite);
      p.line(c, {0.5f, 0.26f}, 0.06f, kInk);
      p.line(c, {0.68f, 0.56f}, 0.06f, kInk);
      p.circle(c, 0.05f, rgb(0xFF4D4D));
      break;
    case Icon::kLock:
      p.ring({0.5f, 0.40f}, 0.18f, 0.08f, rgb(0x8A8F99));
      p.roundRect({0.22f, 0.42f}, {0.78f, 0.86f}, 0.08f, rgb(0xFFC83D));
      p.circle({0.5f, 0.60f}, 0.06f, kInk);
      p.line({0.5f, 0.62f}, {0.5f, 0.74f}, 0.05f, kInk);
      break;
    case Icon::kTick:
      p.circle(c, 0.42f, rgb(0x4CC36B));
      p.line({0.30f, 0.52f}, {0.45f, 0.67f}, 0.10f, kWhite);
      p.line({0.45f, 0.67f}, {0.72f, 0.36f}, 0.10f, kWhite);
      break;
    case Icon::kArrow:
      p.polygon({{0.5f, 0.10f},
                 {0.88f, 0.50f},
                 {0.64f, 0.50f},
                 {0.64f, 0.90f},
                 {0.36f, 0.90f},
                 {0.36f, 0.50f},
                 {0.12f, 0.50f}},
                rgb(0xFF9F2E));
      break;
    case Icon::kStar:
      star(p, {0.5f, 0.53f}, 0.44f, 0.20f, rgb(0xFFC83D));
      break;
    case Icon::kCash:
      p.roundRect({0.08f, 0.26f}, {0.92f, 0.74f}, 0.06f, rgb(0x5FBF6A));
      p.roundRect({0.08f, 0.44f}, {0.92f, 0.56f}, 0.0f, rgb(0x3E9E4C));
      p.circle(c, 0.12f, rgb(0x9EDDA5));
      break;
    case Icon::kCross:
      p.circle(c, 0.42f, rgb(0xFF4D4D));
      p.line({0.34f, 0.34f}, {0.66f, 0.66f}, 0.10f, kWhite);
      p.line({0.66f, 0.34f}, {0.34f, 0.66f}, 0.10f, kWhite);
      break;
    case Icon::kPlus:
      p.circle(c, 0.42f, rgb(0x4CC36B));
      p.line({0.5f, 0.30f}, {0.5f, 0.70f}, 0.11f, kWhite);
      p.line({0.30f, 0.5f}, {0.70f, 0.5f}, 0.11f, kWhite);
      break;
    case Icon::kNote:  // white, tinted by the switch's colour
      p.circle({0.32f, 0.72f}, 0.13f, kWhite);
      p.circle({0.70f, 0.64f}, 0.13f, kWhite);
      p.line({0.43f, 0.72f}, {0.43f, 0.22f}, 0.07f, kWhite);
      p.line({0.81f, 0.64f}, {0.81f, 0.14f}, 0.07f, kWhite);
      p.polygon({{0.40f, 0.16f}, {0.84f, 0.08f}, {0.84f, 0.24f}, {0.40f, 0.32f}}, kWhite);
      break;
    case Icon::kSpeaker:
      p.roundRect({0.12f, 0.38f}, {0.30f, 0.62f}, 0.03f, kWhite);
      p.polygon({{0.26f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.26f, 0.62f}}, kWhite);
      p.fill(
          [](glm::vec2 q) {
            const float inner =
                std::abs(IconPainter::circleDistance(q, {0.52f, 0.5f}, 0.18f)) - 0.035f;
            const float outer =
                std::abs(IconPainter::circleDistance(q, {0.52f, 0.5f}, 0.32f)) - 0.035f;
            const float right = 0.60f - q.x;  // only the arcs in front of the cone
            const float cone = std::abs(q.y - 0.5f) - (q.x - 0.52f) * 1.1f;
            return std::max(std::min(inner, outer), std::max(right, cone));
          },
          kWhite);
      break;
    case Icon::kVibration:
      p.fill(
          [](glm::vec2 q) {
            const float outer =
                IconPainter::roundRectDistance(q, {0.34f, 0.14f}, {0.66f, 0.86f}, 0.07f);
            const float screen =
                IconPainter::roundRectDistance(q, {0.40f, 0.22f}, {0.60f, 0.72f}, 0.02f);
            const float button = IconPainter::circleDistance(q, {0.5f, 0.79f}, 0.03f);
            return std::max(outer, -std::min(screen, button));
          },
          kWhite);
      for (float side : {-1.0f, 1.0f}) {
        const float x = 0.5f + side * 0.25f;
        const float in = x - side * 0.05f;
        p.line({x, 0.30f}, {in, 0.40f}, 0.045f, kWhite);
        p.line({in, 0.40f}, {x, 0.50f}, 0.045f, kWhite);
        p.line({x, 0.50f}, {in, 0.60f}, 0.045f, kWhite);
        p.line({in, 0.60f}, {x, 0.70f}, 0.045f, kWhite);
      }
      break;
    case Icon::kGear:
      p.fill(
          [](glm::vec2 q) {
            const glm::vec2 d = q - glm::vec2(0.5f);
            const float a = std::atan2(d.y, d.x);
            // Eight square-ish teeth around a ring, a hole in the middle.
            const float teeth = 0.33f + 0.08f * std::clamp(std::cos(a * 8.0f) * 3.0f, -1.0f, 1.0f);
            const float body = glm::length(d) - teeth;
            const float hole = 0.12f - glm::length(d);
            return std::max(body, hole);
          },
          kWhite);
      break;
    case Icon::kCount:
      break;
  }
}

}  // namespace plat
