#include "content/production/StackCounter.h"

#include "content/kit/HudKit.h"
#include "content/world/FloorSign.h"
#include "game/production/Collector.h"
#include "game/production/CollectorUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiBuild.h"

namespace content {
namespace {
constexpr float kScale = 0.0034f;  // world units per canvas unit
constexpr float kHeight = 1.95f;   // just over the baker's hat
constexpr float kTilt = 50.0f;     // toward the follow camera until the UI camera is known
}  // namespace

bakery::CollectorUI& StackCounter::attach(plat::Scene& s, bakery::Collector& stack,
                                          plat::GameObject& above, const Wiring& w) {
  HudKit k(s, nullptr, nullptr);
  plat::Canvas& canvas =
      plat::makeCanvas(s, "StackCounter", plat::CanvasMode::kWorld, &above.transform());
  canvas.transform().setLocalPosition({0, kHeight, 0});
  canvas.transform().setLocalEulerAngles({kTilt, 0, 0});
  canvas.transform().setLocalScale(kScale);
  canvas.setTextPixelScale(0.5f);
  canvas.setFaceCamera(true);
  canvas.gameObject().getComponent<plat::RectTransform>()->setSize({320, 120});
  if (w.cameraReady && w.uiCamera) FloorSign::faceUiCamera(canvas, *w.cameraReady, *w.uiCamera);
  plat::RectTransform& pulse = k.node("Pulse", canvas.transform(), {0.5f, 0.5f}, {320, 120});
  plat::Label& label = k.text(pulse.transform(), "", 72, plat::HAlign::kCenter, 0xFFFFFF, 6);

  auto& ui = canvas.gameObject().addComponent<bakery::CollectorUI>();
  ui.collected.reset(&label);
  ui.collectedTrans.reset(&pulse.gameObject());
  plat::Weak<bakery::CollectorUI> ref(ui);
  stack.collectorUI = [ref](int cur, int max) {
    if (bakery::CollectorUI* c = ref.get()) c->updateProgress(cur, max);
  };
  return ui;
}

}  // namespace content
