#include "content/kit/WindowFrame.h"

#include "content/kit/HudKit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace content {

WindowFrame WindowFrame::build(HudKit& kit, const std::string& name, glm::vec2 size,
                               const std::string& title, uint32_t titleColor, TitlePlate plate) {
  constexpr glm::vec2 kCenter{0.5f, 0.5f};
  plat::RectTransform& root = plat::makeUiObject(kit.scene(), name, nullptr);
  root.stretchToParent();
  plat::RectTransform& panel = kit.node("Panel", root.transform(), kCenter, size, {0, -40});
  kit.shadow(panel.transform(), kCenter, size, {0, 0}, 64);
  plat::RectTransform& face = kit.fill("Face", panel.transform());
  kit.roundRect(face, HudColors::kPanel, 64, false);
  const glm::vec2 plateSize{size.x * plate.widthShare, 130};
  kit.shadow(panel.transform(), {0.5f, 1.0f}, plateSize, {0, 0}, 65, true);
  plat::RectTransform& titlePlate =
      kit.node("Title", panel.transform(), {0.5f, 1.0f}, plateSize, {0, 0});
  titlePlate.setPivot(kCenter);
  kit.pill(titlePlate, titleColor);
  kit.text(titlePlate.transform(), title, plate.textSize, plat::HAlign::kCenter, 0xFFFFFF, 6);
  return {&root, &panel};
}

}  // namespace content
