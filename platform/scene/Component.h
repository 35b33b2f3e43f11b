#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace plat {

class Collider;
class Collision;
class GameObject;
class Scene;
class Transform;

// Which per-step hooks a component type overrides; found at compile time by addComponent so the
// scene only walks the components that have something to do.
enum ComponentHooks : uint8_t {
  kHookNone = 0,
  kHookFixed = 1,
  kHookUpdate = 2,
  kHookLate = 4,
};

// Behaviour attached to a scene object. Owned by its object; hooks are called by the scene only.
//
// Life cycle, per component:
//   onCreate   once, when its object is first active in the hierarchy (inside Instantiate for a
//              new active hierarchy: every onCreate of the hierarchy runs, then every onEnable);
//   onEnable   on every transition to active-and-enabled;
//   onStart    once, before its first onFixedUpdate/onUpdate, only while enabled;
//   onDisable  exactly once per transition away from active-and-enabled (own or a parent's
//              deactivation, enabled = false, destruction before onDestroy); inside it
//              activeInHierarchy already reads false;
//   onDestroy  once, when the destruction takes effect (end of the current step).
// Deactivating the object stops every routine the component started; disabling the component
// alone does not.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  // The scene service T, fetched once in onCreate (or by the builder that sets the component
  // up); a missing one throws std::logic_error naming this component's type and T.
  template <class T>
  T& need() const;
  // This component's own type, readable ("bakery::UIButton").
  std::string typeName() const;

  // Starts a routine owned by this component. Its first step runs inside this call.
  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // Calls `fn` after `delay` game seconds (then every `interval` seconds when interval > 0).
  // The name is what cancelInvoke matches; calls die with the component.
  void invoke(std::string name, float delay, std::function<void()> fn, float interval = -1.0f);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;

  // Hooks.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onStart() {}
  virtual void onFixedUpdate(float /*dt*/) {}
  virtual void onUpdate(float /*dt*/) {}
  virtual void onLateUpdate(float /*dt*/) {}
  virtual void onDestroy() {}
  virtual void onAppQuit() {}
  virtual void onAppFocus(bool /*focused*/) {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(Collision& /*contact*/) {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* owner_ = nullptr;
  uint32_t typeId_ = 0;  // the concrete type's ComponentType id
  uint8_t hooks_ = kHookNone;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // onEnable delivered, onDisable not yet
  bool started_ = false;
  bool destroying_ = false;
  bool destroyedHookRan_ = false;
  int32_t tickSlot_[3] = {-1, -1, -1};  // places in the scene's fixed/update/late lists
};

template <class T>
constexpr uint8_t hooksOf() {
  uint8_t h = kHookNone;
  if constexpr (!std::is_same_v<decltype(&T::onFixedUpdate), void (Component::*)(float)>)
    h |= kHookFixed;
  if constexpr (!std::is_same_v<decltype(&T::onUpdate), void (Component::*)(float)>)
    h |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onLateUpdate), void (Component::*)(float)>)
    h |= kHookLate;
  return h;
}

}  // namespace plat
