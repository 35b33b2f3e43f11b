#include "content/characters/CharacterLook.h"

#include <cstdlib>

namespace content {
namespace {

plat::Color hex(uint32_t rgb) {
  return plat::Color::fromRgbHex(rgb);
}

const uint32_t kShirts[] = {0xFF6B6B, 0x4D96FF, 0x6BCB77, 0xFFD93D, 0xB983FF};
const uint32_t kSkins[] = {0xFAD2B4, 0xE8B48E, 0xC98E66, 0x9C6644, 0xF5C7A9};
const uint32_t kHair[] = {0x4A3022, 0x1F1A17, 0xC8893E, 0x7A4B2A, 0xE0C08A, 0x5A3B8C};
const uint32_t kTrousers[] = {0x3E4C6E, 0x5A4A3F, 0x2F3A45, 0x6B5B7B};

size_t pick(int variant, size_t n, int salt) {
  return static_cast<size_t>(std::abs(variant * 7 + salt * 3 + variant / 3)) % n;
}

}  // namespace

CharacterLook CharacterLook::baker() {
  CharacterLook l;
  l.shirt = hex(0xFAFAFA);
  l.trousers = hex(0xECECEC);
  l.shoes = hex(0x5A463C);
  l.hat = Hat::Toque;
  l.hatColor = hex(0xFFFFFF);
  return l;
}

CharacterLook CharacterLook::customer(int variant) {
  CharacterLook l;
  l.shirt = hex(kShirts[pick(variant, 5, 0)]);
  l.skin = hex(kSkins[pick(variant, 5, 1)]);
  l.hair = hex(kHair[pick(variant, 6, 2)]);
  l.trousers = hex(kTrousers[pick(variant, 4, 3)]);
  return l;
}

CharacterLook CharacterLook::worker(const plat::Color& apronColor, int variant) {
  CharacterLook l = customer(variant);
  l.shirt = hex(0xFFFFFF);
  l.apron = apronColor;
  l.hat = Hat::Cap;
  l.hatColor = apronColor;
  return l;
}

}  // namespace content
