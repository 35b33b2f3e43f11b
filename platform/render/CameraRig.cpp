#include "platform/render/CameraRig.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {

CameraRig CameraRig::create(Scene& scene, const std::string& name, float fov) {
  CameraRig rig;
  rig.root = &scene.createObject(name);
  GameObject& world = scene.createObject("WorldCamera", &rig.root->transform());
  GameObject& ui = scene.createObject("UICamera", &rig.root->transform());
  ui.setLayer(kUiLayer);
  rig.world = &world.addComponent<Camera>();
  rig.world->setFieldOfView(fov);
  rig.world->setCullingMask(Camera::kAllLayers & ~Camera::layerBit(kUiLayer));
  rig.world->setClearFlags(Camera::Clear::Sky);
  rig.world->setDepth(0);
  rig.ui = &ui.addComponent<Camera>();
  rig.ui->setFieldOfView(fov);
  rig.ui->setCullingMask(Camera::layerBit(kUiLayer));
  rig.ui->setClearFlags(Camera::Clear::DepthOnly);
  rig.ui->setDepth(1);
  rig.ui->setSortByDistance(false);
  rig.ui->setClipPlanes(0.05f, 100.0f);
  return rig;
}

}  // namespace plat
