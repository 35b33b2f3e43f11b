#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Weak.h"

namespace plat {

class Scene;

// A scene object: a name, a layer, an active flag, a transform and the components it owns.
// Made by Scene::createObject or from a template by Scene::instantiate; destroyed through
// Scene::destroy, which takes effect at the end of the current step.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return *scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void setLayer(int layer);
  // Sets the layer of this object and every descendant, depth first.
  void setLayerRecursive(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // True once destruction was asked for; the object lives until the end of the step.
  bool destroying() const { return destroying_; }
  // Kept when another level loads.
  void setKeepOnLevelLoad(bool keep) { keepOnLevelLoad_ = keep; }
  bool keepOnLevelLoad() const { return keepOnLevelLoad_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from plat::Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    c.typeId_ = ComponentType::id<T>();
    attach(std::move(owned), hooksOf<T>());
    return c;
  }

  // Lookups read a per-type table (see ComponentType), no dynamic_cast after the first time
  // a pair of types meets; still, code that runs every step keeps the pointer it found.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (!c->destroying_)
        if (T* t = ComponentType::cast<T>(c.get(), c->typeId_)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroying_)
        if (T* t = ComponentType::cast<T>(c.get(), c->typeId_)) out.push_back(t);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().template getComponent<T>()) return c;
    return nullptr;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* c = getComponent<T>()) return c;
    for (Transform* child : transform_.children())
      if (T* c = child->gameObject().template getComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Scene bookkeeping.
  void hierarchyChanged();
  bool awake() const { return awake_; }

 private:
  friend class Scene;
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (!c->destroying_)
        if (T* t = ComponentType::cast<T>(c.get(), c->typeId_)) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().template collect<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> c, uint8_t hooks);

  Scene* scene_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool awake_ = false;  // false while a template is still being built
  bool destroying_ = false;
  bool dead_ = false;  // destruction under way: never active again
  bool keepOnLevelLoad_ = false;
  size_t sceneIndex_ = 0;
};

}  // namespace plat
