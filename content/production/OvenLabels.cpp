/*
 * Puts two text pills on world-space canvases and gives the oven a function for setting each one's
 * text. The oven pushes new text through its links; the labels never ask for it. Each function
 * holds its label weakly, so a call after the label is gone does nothing.
 */
#include "content/production/OvenLabels.h"

#include "content/kit/HudKit.h"
#include "content/world/FloorSign.h"
#include "game/production/Oven.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuild.h"

namespace content {
namespace {

using plat::GameObject;

// The 460 unit wide name canvas comes to 460 * 0.0034, about 1.56 world units.
constexpr float kScale = 0.0034f;  // world units per canvas unit
constexpr float kDefaultTilt = 50.0f;

// A pill with a bold outlined label on a small world canvas.
plat::Label& pillLabel(HudKit& k, plat::Scene& s, GameObject& parent, const char* name,
                       const glm::vec3& at, glm::vec2 size, uint32_t rgb, float fontSize,
                       const OvenLabels::Wiring& w) {
  plat::Canvas& canvas = plat::makeCanvas(s, name, plat::CanvasMode::kWorld, &parent.transform());
  canvas.transform().setLocalPosition(at);
  canvas.transform().setLocalEulerAngles({kDefaultTilt, 0, 0});
  canvas.transform().setLocalScale(kScale);
  canvas.setTextPixelScale(0.5f);
  canvas.gameObject().getComponent<plat::RectTransform>()->setSize(size);
  // Both links are needed to follow the UI camera; with just one, the default tilt stays.
  if (w.cameraReady && w.uiCamera) FloorSign::faceUiCamera(canvas, *w.cameraReady, *w.uiCamera);
  // A margin of 8 remains on each side: 460 by 120 gives a pill of 444 by 104, and a radius of 52,
  // half its height, rounds the ends fully.
  plat::RectTransform& panel = k.panel("Pill", canvas.transform(), {0.5f, 0.5f},
                                       size - glm::vec2(16), {0, 0}, rgb, (size.y - 16) * 0.5f);
  plat::Label& label = k.text(panel.transform(), "", fontSize, plat::HAlign::kCenter, 0xFFFFFF, 5);
  // Long text shrinks to fit, down to half size: 64 may fall to 32.
  label.setAutoSize(true, fontSize * 0.5f, fontSize);
  return label;
}

}  // namespace

void OvenLabels::attach(plat::Scene& s, bakery::Oven& oven, GameObject& root,
                        const glm::vec3& nameAt, const Wiring& w) {
  HudKit k(s, nullptr, nullptr);
  plat::Label& name =
      pillLabel(k, s, root, "ProductName", nameAt, {460, 120}, HudColors::kSecondary, 64, w);
  plat::Weak<plat::Label> nameRef(name);
  oven.links.productNameText = [nameRef](const std::string& text) {
    if (plat::Label* l = nameRef.get()) l->setText(text);
  };

  // The count rides with the done message: seen while a baked pan comes out.
  GameObject* done = oven.doneMessage.get();
  // An oven without a done message gets the count on its root, where it no longer hides and shows
  // with that message.
  GameObject& holder = done ? *done : root;
  plat::Label& count =
      pillLabel(k, s, holder, "PanCount", {0.9f, 0.45f, 0}, {300, 110}, HudColors::kPrimary, 60, w);
  plat::Weak<plat::Label> countRef(count);
  oven.links.donePanText = [countRef](const std::string& text) {
    if (plat::Label* l = countRef.get()) l->setText(text);
  };
}

}  // namespace content
