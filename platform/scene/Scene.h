#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/DelayedCalls.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"

namespace plat {

// Every scene object of the run, the per-step hook lists, routines, delayed calls, levels and
// the scene-wide services (renderer, physics, audio) that components look up.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // Objects.
  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // Builds the template under `parent`, keeping the template's local pose, and runs onCreate
  // then onEnable for the whole new active hierarchy before returning.
  GameObject& instantiate(const Template& t, Transform* parent = nullptr);
  // The same, placed at a world position and rotation.
  GameObject& instantiate(const Template& t, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  // Takes effect at the end of the current step or frame: onDisable (when live), then onDestroy,
  // for every component of the subtree, then the objects go and every handle reads empty.
  void destroy(GameObject& object);
  void destroy(Component& component);
  void destroyAfter(GameObject& object, float seconds);
  // The first active object with that name.
  GameObject* find(std::string_view name) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

  // Levels: named builders. Loading destroys every root object not kept on level load, then
  // builds the new level. Asked during a frame, it happens at the end of that frame.
  void registerLevel(std::string name, std::function<void(Scene&)> builder);
  bool hasLevel(std::string_view name) const;
  void loadLevel(std::string name);
  const std::string& levelName() const { return levelName_; }

  // Services: scene-wide systems found by type. They are provided in two places only: the
  // engine's creation (the platform's systems) and the run's start (the game's); a component
  // fetches what it needs once, when it is created (see Component::need).
  template <class T>
  void provide(T& service) {
    services_[std::type_index(typeid(T))] = &service;
  }
  template <class T>
  void withdraw(T& service) {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end() && it->second == &service) services_.erase(it);
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // The service, or std::logic_error naming `who` (the one asking) and the service's type.
  template <class T>
  T& require(std::string_view who) const {
    if (T* t = service<T>()) return *t;
    throwMissing(who, typeid(T));
  }

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Routines& routines() { return routines_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }

  // Driven by the loop.
  void runPendingStarts();
  void fixedUpdate(float dt);
  void update(float dt);
  void lateUpdate(float dt);
  void flushDestroyed();
  void applyPendingLevel();
  void broadcastAppQuit();
  void broadcastAppFocus(bool focused);

  // Bookkeeping called by GameObject and Component.
  void attachComponent(GameObject& owner, std::unique_ptr<Component> c, uint8_t hooks);
  void refreshActive(GameObject& root);
  void setComponentEnabled(Component& c, bool enabled);

 private:
  enum TickList { kFixed = 0, kUpdate = 1, kLate = 2 };
  [[noreturn]] static void throwMissing(std::string_view who, const std::type_info& service);
  void finishBuild(GameObject& root, size_t mark);
  void collectSubtree(GameObject& root, std::vector<GameObject*>& out);
  void refreshLive(Component& c);
  void goLive(Component& c);
  void goDormant(Component& c);
  void addTick(Component& c, TickList list);
  void removeTick(Component& c, TickList list);
  template <class F>
  void runTicks(TickList list, F&& call);
  void compactTicks(TickList list);
  void eraseObject(GameObject& object);
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& c);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> ticks_[3];
  bool ticksDirty_[3] = {false, false, false};
  int tickDepth_ = 0;
  std::vector<Weak<Component>> pendingStarts_;
  std::vector<Weak<GameObject>> destroyQueue_;
  std::vector<Weak<Component>> componentDestroyQueue_;
  int building_ = 0;
  std::vector<GameObject*> built_;
  std::map<std::string, std::function<void(Scene&)>, std::less<>> levels_;
  std::string levelName_;
  std::string pendingLevel_;
  std::map<std::type_index, void*> services_;
  Time time_;
  Routines routines_;
  DelayedCalls delayedCalls_;
};

template <class T>
T& Component::need() const {
  return scene().require<T>(typeName());
}

}  // namespace plat
