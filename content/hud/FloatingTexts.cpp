#include "content/hud/FloatingTexts.h"

#include "content/kit/HudKit.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupMessagePool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace content {
namespace {

// The camera sees about 8.3 units of height at the baker across 2400 design pixels: a canvas
// unit of this size is one design pixel there once the pool's own scale (0.7) is applied.
constexpr float kPoolScale = 0.7f;
constexpr float kUnitsPerPixel = 8.3f / 2400.0f;
constexpr float kCanvasScale = kUnitsPerPixel / kPoolScale;

plat::Template messageTemplate(const bakery::VariableTransformSO* cameraRig) {
  return plat::Template("Message", [cameraRig](plat::Scene& s) -> plat::GameObject& {
    plat::GameObject& root = s.createObject("Message");
    plat::Canvas& canvas =
        plat::makeCanvas(s, "MessageCanvas", plat::CanvasMode::kWorld, &root.transform());
    canvas.transform().setLocalScale(kCanvasScale);
    canvas.setTextPixelScale(1.0f);
    canvas.gameObject().getComponent<plat::RectTransform>()->setSize({520, 140});
    HudKit k(s, nullptr, nullptr);
    plat::Label& text = k.text(canvas.transform(), "", FloatingTexts::kFontSize,
                               plat::HAlign::kCenter, 0xFFFFFF, FloatingTexts::kOutline);
    text.setRichText(true);
    root.addComponent<bakery::PopupMessage>(
        bakery::PopupMessage::Look{.text = &text, .cameraRig = cameraRig});
    return root;
  });
}

}  // namespace

bakery::PopupMessagePool& FloatingTexts::build(
    plat::Scene& scene, bakery::VariableRefSO<bakery::PopupMessagePool>& shared,
    const bakery::VariableTransformSO* cameraRig) {
  plat::GameObject& o = scene.createObject("Messages");
  return o.addComponent<bakery::PopupMessagePool>(messageTemplate(cameraRig), &shared, kPoolScale);
}

}  // namespace content
