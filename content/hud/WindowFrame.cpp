/*
 * Builds the common look of a window from the kit: a root without a parent, stretched to fill
 * whatever it is put in, a panel with its shadow and face, and a title plate. The caller adds its
 * content to the returned panel and its component to the root.
 */
#include "content/hud/WindowFrame.h"

#include "content/huddemo/HudKit.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace content {

WindowFrame WindowFrame::make(HudKit& kit, const std::string& name, glm::vec2 size,
                              const std::string& title, uint32_t titleColor) {
  constexpr glm::vec2 kCenter{0.5f, 0.5f};
  plat::RectTransform& root = plat::makeUiObject(kit.scene(), name, nullptr);
  root.stretchToParent();
  plat::RectTransform& panel = kit.node("Panel", root.transform(), kCenter, size, {0, -40});
  kit.shadow(panel.transform(), kCenter, size, {0, 0}, 64);
  plat::RectTransform& face = kit.fill("Face", panel.transform());
  kit.roundRect(face, HudColors::kPanel, 64, false);
  kit.shadow(panel.transform(), {0.5f, 1.0f}, {size.x * 0.78f, 130}, {0, 0}, 65, true);
  plat::RectTransform& plate =
      kit.node("Title", panel.transform(), {0.5f, 1.0f}, {size.x * 0.78f, 130}, {0, 0});
  // The plate is anchored to the panel's top edge; the centred pivot makes it straddle that edge,
  // 65 units above and 65 below.
  plate.setPivot({0.5f, 0.5f});
  kit.pill(plate, titleColor);
  kit.text(plate.transform(), title, 68, plat::HAlign::kCenter, 0xFFFFFF, 6);
  return {&root, &panel};
}

}  // namespace content
