#include "game/ui/UI.h"

#include "game/signals/ReadySignalSO.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace bakery {

float UI::designerScale(const plat::Scene& scene) {
  return scene.require<plat::UiSystem>("the interface's designer scale").screen().designerScale();
}

glm::vec3 UI::worldPosition(const plat::RectTransform& rt) {
  const auto corners = rt.worldCorners();
  const glm::vec3 mid = (corners[0] + corners[2]) * 0.5f;
  const plat::Canvas* canvas = rt.gameObject().getComponentInParent<plat::Canvas>();
  return canvas ? canvas->transform().inverseTransformPoint(mid) : mid;
}

void UI::onCreate() {
  if (links_.screenCenter) links_.screenCenter->value = kScreenCenter;
  if (links_.current) links_.current->value.reset(this);
}

void UI::onStart() {
  if (links_.uiReady) links_.uiReady->activate();
}

void UI::cameraActivated(plat::GameObject& uiCamera, plat::Transform& rig, float fieldOfView) {
  transform().setParent(&rig, false);
  if (auto* canvas = gameObject().getComponent<plat::Canvas>()) {
    canvas->setCamera(&uiCamera);
    canvas->fitToView(fieldOfView, depth_);
  }
}

void UI::cameraDeactivated() {
  if (auto* canvas = gameObject().getComponent<plat::Canvas>()) canvas->setCamera(nullptr);
}

}  // namespace bakery
