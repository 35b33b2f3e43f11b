#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/Scene.h"

namespace plat {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
  layer_ = std::clamp(layer, 0, 31);
}

void GameObject::setLayerRecursive(int layer) {
  setLayer(layer);
  for (Transform* child : transform_.children()) child->gameObject().setLayerRecursive(layer);
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->refreshActive(*this);
}

void GameObject::hierarchyChanged() {
  scene_->refreshActive(*this);
}

void GameObject::attach(std::unique_ptr<Component> c, uint8_t hooks) {
  scene_->attachComponent(*this, std::move(c), hooks);
}

}  // namespace plat
