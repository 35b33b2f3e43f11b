#include "app/ProblemScreen.h"

#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiSystem.h"

namespace app {

bool ProblemScreen::build(plat::Scene& scene, const std::string& title, const std::string& reason) {
  if (!scene.service<plat::UiSystem>()) return false;
  // Its own camera on a plain dark ground: no level is there to give one.
  plat::GameObject& eye = scene.createObject("ProblemCamera");
  auto& camera = eye.addComponent<plat::Camera>();
  camera.setClearFlags(plat::Camera::Clear::SolidColor);
  camera.setBackground(plat::Color(0.23f, 0.18f, 0.16f, 1));
  camera.setCullingMask(plat::Camera::layerBit(plat::CameraRig::kUiLayer));
  plat::Canvas& canvas =
      plat::makeCanvas(scene, "ProblemScreen", plat::CanvasMode::kCamera, &eye.transform());
  canvas.fitToView(camera.fieldOfView(), 10.0f);
  plat::Transform& root = canvas.transform();

  // The words keep a margin and wrap; long reasons shrink to fit.
  auto words = [&](const char* name, const std::string& text, glm::vec2 from, glm::vec2 to,
                   float size) {
    plat::RectTransform& rt = plat::makeUiObject(scene, name, &root);
    rt.setAnchors(from, to);
    rt.setSizeDelta({-60, 0});
    auto& label = rt.gameObject().addComponent<plat::Label>();
    label.setRichText(false);
    label.setText(text);
    label.setWrap(true);
    label.setAutoSize(true, 12, size);
    label.setAlignment(plat::HAlign::kLeft, plat::VAlign::kTop);
    label.setColor(plat::Color(1, 1, 1, 1));
  };
  words("Title", title, {0, 0.8f}, {1, 0.9f}, 40);
  words("Reason", reason, {0, 0.1f}, {1, 0.8f}, 26);
  canvas.layout();
  return true;
}

}  // namespace app
