#include "content/sales/ShopSigns.h"

#include "content/kit/HudKit.h"
#include "content/world/FloorSign.h"
#include "game/ui/WarningIcon.h"
#include "game/units/SpeechBubble.h"
#include "game/units/TargetLocation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"

namespace content {
namespace {

using plat::GameObject;

constexpr float kUnitsPerPixel = 8.3f / 2400.0f;  // one design pixel at the baker's distance
constexpr float kTilt = 50.0f;                    // the follow camera's look down

plat::Canvas& worldCanvas(plat::Scene& s, const char* name, GameObject& parent, const glm::vec3& at,
                          glm::vec2 size, float unitsPerPixel) {
  plat::Canvas& canvas = plat::makeCanvas(s, name, plat::CanvasMode::kWorld, &parent.transform());
  canvas.transform().setLocalPosition(at);
  canvas.transform().setLocalScale(unitsPerPixel);
  canvas.setTextPixelScale(1.0f);
  canvas.gameObject().getComponent<plat::RectTransform>()->setSize(size);
  return canvas;
}

// Shows the badge's pulse whenever the marker is shown again.
class BreatheWhileShown : public plat::Component {
 public:
  explicit BreatheWhileShown(bakery::WarningIcon& icon) : icon_(icon) {}
  void onEnable() override {
    if (bakery::WarningIcon* i = icon_.get()) i->show();
  }

 private:
  plat::Weak<bakery::WarningIcon> icon_;
};

}  // namespace

bakery::TargetLocation& ShopSigns::arrow(plat::Scene& s, GameObject& parent, const glm::vec3& at,
                                         const bakery::VariableTransformSO* cameraRig,
                                         const plat::IconSheet* icons) {
  GameObject& holder = s.createObject("RegisterArrow", &parent.transform());
  holder.setActive(false);
  plat::Canvas& canvas = worldCanvas(s, "ArrowCanvas", holder, at, {200, 300}, kUnitsPerPixel);
  canvas.transform().setLocalEulerAngles({kTilt, 0, 0});
  HudKit k(s, icons, nullptr);
  plat::RectTransform& bob = k.node("Arrow", canvas.transform(), {0.5f, 0.5f}, {170, 170});
  // A dark rim under the orange arrow, which points down (the sheet's points up).
  plat::UiImage& rim = k.icon(bob.transform(), plat::Icon::kArrow, {0.5f, 0.5f}, 170, {0, -4});
  rim.setColor(HudColors::of(HudColors::kInk));
  k.icon(bob.transform(), plat::Icon::kArrow, {0.5f, 0.5f}, 140);
  bob.transform().setLocalEulerAngles({0, 0, 180});
  bob.transform().setLocalScale(0.0f);

  auto& target = holder.addComponent<bakery::TargetLocation>();
  target.arrow.reset(&bob);
  target.arrowPivot.reset(&canvas.gameObject());
  target.cameraRig = cameraRig;
  target.moveTime = 0.6f;
  target.minAltitude = 0.0f;
  target.maxAltitude = 60.0f;
  holder.setActive(true);
  return target;
}

GameObject& ShopSigns::hintMarker(plat::Scene& s, GameObject& parent, const glm::vec3& at,
                                  plat::Icon icon, float size, const plat::IconSheet* icons) {
  GameObject& marker = s.createObject("Hint", &parent.transform());
  marker.transform().setLocalPosition(at);
  GameObject& badge = s.createObject("Badge", &marker.transform());
  HudKit k(s, icons, nullptr);
  // Lying on the floor, read from the camera behind it: the disc, and the icon a hair above it
  // (shapes in one flat canvas would fight over the same depth).
  const auto layer = [&](const char* name, float y) -> plat::Transform& {
    plat::Canvas& c = worldCanvas(s, name, badge, {0, y, 0}, {240, 240}, size / 240);
    c.transform().setLocalEulerAngles({90, 0, 0});
    return c.transform();
  };
  plat::Transform& discs = layer("HintDisc", 0.0f);
  plat::RectTransform& ring = k.node("Ring", discs, {0.5f, 0.5f}, {240, 240});
  k.pill(ring, HudColors::kInk, false);
  plat::RectTransform& disc = k.node("Disc", discs, {0.5f, 0.5f}, {212, 212});
  k.pill(disc, HudColors::kPanel, false);
  k.icon(layer("HintIcon", 0.01f), icon, {0.5f, 0.5f}, 150);
  auto& pulse = marker.addComponent<bakery::WarningIcon>(badge, 1.6f, 1.08f);
  marker.addComponent<BreatheWhileShown>(pulse);
  return marker;
}

std::function<void(const std::string&)> ShopSigns::pill(plat::Scene& s, GameObject& parent,
                                                        const char* name, const glm::vec3& at,
                                                        uint32_t rgb, float fontSize,
                                                        const Facing& facing, float width) {
  const glm::vec2 size{fontSize * width, fontSize * 1.9f};
  plat::Canvas& canvas = worldCanvas(s, name, parent, at, size, kUnitsPerPixel);
  canvas.transform().setLocalEulerAngles({kTilt, 0, 0});
  if (facing.cameraReady && facing.uiCamera)
    FloorSign::faceUiCamera(canvas, *facing.cameraReady, *facing.uiCamera);
  HudKit k(s, nullptr, nullptr);
  plat::RectTransform& panel = k.panel("Pill", canvas.transform(), {0.5f, 0.5f},
                                       size - glm::vec2(12), {0, 0}, rgb, (size.y - 12) * 0.5f);
  plat::Label& label = k.text(panel.transform(), "", fontSize, plat::HAlign::kCenter, 0xFFFFFF, 5);
  label.setAutoSize(true, fontSize * 0.5f, fontSize);
  canvas.gameObject().setActive(false);
  plat::Weak<plat::Label> text(label);
  plat::Weak<GameObject> shown(canvas.gameObject());
  return [text, shown](const std::string& t) {
    if (plat::Label* l = text.get()) l->setText(t);
    if (GameObject* o = shown.get()) o->setActive(!t.empty());
  };
}

bakery::SpeechBubble& ShopSigns::speechBubble(plat::Scene& s, GameObject& parent,
                                              const glm::vec3& at, float fontSize,
                                              const Facing& facing) {
  const glm::vec2 size{fontSize * 2.2f, fontSize * 1.9f};
  plat::Canvas& canvas = worldCanvas(s, "Speech", parent, at, size, kUnitsPerPixel);
  canvas.transform().setLocalEulerAngles({kTilt, 0, 0});
  if (facing.cameraReady && facing.uiCamera)
    FloorSign::faceUiCamera(canvas, *facing.cameraReady, *facing.uiCamera);
  HudKit k(s, nullptr, nullptr);
  plat::RectTransform& panel =
      k.panel("Bubble", canvas.transform(), {0.5f, 0.5f}, size - glm::vec2(12), {0, 0},
              HudColors::kPanel, (size.y - 12) * 0.5f);
  plat::Label& label =
      k.text(panel.transform(), "", fontSize, plat::HAlign::kCenter, HudColors::kInk, 0);
  auto& speech = canvas.gameObject().addComponent<bakery::SpeechBubble>();
  speech.bubble.reset(&panel.gameObject());
  speech.speech.reset(&label);
  panel.transform().setLocalScale(0.0f);
  return speech;
}

}  // namespace content
