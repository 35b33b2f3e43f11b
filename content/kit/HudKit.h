#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "game/signals/GameAction.h"
#include "platform/base/Color.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/IconSheet.h"

namespace plat {
class Label;
class RectTransform;
class Scene;
class Transform;
class UiImage;
}  // namespace plat

namespace bakery {
class SoundEffectSO;
class UIButton;
class UIPill;
class UIRoundRect;
}  // namespace bakery

namespace content {

// The HUD's palette.
struct HudColors {
  static constexpr uint32_t kPanel = 0xFFFFFF;
  static constexpr uint32_t kInk = 0x3A2E28;
  static constexpr uint32_t kPrimary = 0x4CC36B;
  static constexpr uint32_t kSecondary = 0xFF9F2E;
  static constexpr uint32_t kDisabled = 0xB9B9B9;
  static constexpr uint32_t kWarning = 0xFF4D4D;
  static constexpr uint32_t kCream = 0xF6E7C8;
  static constexpr uint32_t kCreamSide = 0xD9B98C;
  static constexpr uint32_t kLavender = 0xDCD3F0;
  static constexpr uint32_t kLavenderSide = 0xADA0D6;
  static constexpr uint32_t kMint = 0xCFEBD9;
  static constexpr uint32_t kGem = 0x39D5FF;
  static constexpr uint32_t kCoin = 0xFFC83D;
  static constexpr uint32_t kSkyTop = 0xBEE3F8;
  static constexpr uint32_t kSkyBottom = 0xE8F6FF;
  static plat::Color of(uint32_t rgb) { return plat::Color::fromRgbHex(rgb); }
  // A lighter and a darker shade, for the gradients that make flat shapes look round.
  static plat::Color lighter(uint32_t rgb, float by = 0.18f);
  static plat::Color darker(uint32_t rgb, float by = 0.18f);
};

// Builds the pieces the HUD and its windows are made of: rounded panels with soft shadows,
// chunky buttons with a darker base, outlined numbers, icons.
class HudKit {
 public:
  HudKit(plat::Scene& scene, const plat::IconSheet* icons, bakery::SoundEffectSO* click)
      : scene_(scene), icons_(icons), click_(click) {}

  plat::Scene& scene() const { return scene_; }
  const plat::IconSheet* icons() const { return icons_; }

  plat::RectTransform& node(const std::string& name, plat::Transform& parent, glm::vec2 anchor,
                            glm::vec2 size, glm::vec2 pos = {0, 0});
  plat::RectTransform& fill(const std::string& name, plat::Transform& parent);

  // A rounded rectangle with a top-to-bottom gradient around `rgb`.
  bakery::UIRoundRect& roundRect(plat::RectTransform& rt, uint32_t rgb, float radius,
                                 bool gradient = true);
  bakery::UIPill& pill(plat::RectTransform& rt, uint32_t rgb, bool gradient = true);
  // A soft dark shape under a panel, a little larger and lower.
  // `centred`: the position is of the shadow's middle rather than its anchored corner.
  void shadow(plat::Transform& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 pos,
              float radius, bool centred = false);
  // A panel: shadow, then a rounded rectangle; returns the panel's rectangle.
  plat::RectTransform& panel(const std::string& name, plat::Transform& parent, glm::vec2 anchor,
                             glm::vec2 size, glm::vec2 pos, uint32_t rgb, float radius);

  plat::Label& text(plat::Transform& parent, const std::string& s, float size,
                    plat::HAlign h = plat::HAlign::kCenter, uint32_t rgb = 0xFFFFFF,
                    float outline = 0);
  plat::UiImage& icon(plat::Transform& parent, plat::Icon which, glm::vec2 anchor, float size,
                      glm::vec2 pos = {0, 0});

  // A button: a darker base under a rounded face, a caption and/or an icon; it presses with
  // the delayed animation and clicks.
  bakery::UIButton& button(const std::string& name, plat::Transform& parent, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 pos, uint32_t rgb, const std::string& caption,
                           bakery::GameAction<> action, float radius = 44, float captionSize = 52);
  // The round red close button in a window's top-right corner.
  bakery::UIButton& closeButton(plat::Transform& panel, bakery::GameAction<> action);

 private:
  plat::Scene& scene_;
  const plat::IconSheet* icons_;
  bakery::SoundEffectSO* click_;
};

}  // namespace content
