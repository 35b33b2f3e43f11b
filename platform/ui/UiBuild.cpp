#include "platform/ui/UiBuild.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasRenderable.h"

namespace plat {

RectTransform& makeUiObject(Scene& scene, const std::string& name, Transform* parent) {
  GameObject& o = scene.createObject(name, parent);
  if (parent) o.setLayer(parent->gameObject().layer());
  return o.addComponent<RectTransform>();
}

Canvas& makeCanvas(Scene& scene, const std::string& name, CanvasMode mode, Transform* parent) {
  RectTransform& rt = makeUiObject(scene, name, parent);
  rt.gameObject().setLayer(mode == CanvasMode::kCamera ? 5 : rt.gameObject().layer());
  auto& canvas = rt.gameObject().addComponent<Canvas>();
  canvas.setMode(mode);
  rt.gameObject().addComponent<CanvasRenderable>();
  canvas.layout();
  return canvas;
}

}  // namespace plat
