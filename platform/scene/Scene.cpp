#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/TypeName.h"

namespace plat {

Scene::Scene() = default;

void Scene::throwMissing(std::string_view who, const std::type_info& service) {
  throw std::logic_error(std::string(who) + " needs the scene service " + typeName(service) +
                         ", which nobody provided");
}

Scene::~Scene() {
  // Tear down without hooks: the run is over. Routine frames go first, they may hold handles.
  // Transforms unlink themselves in any order.
  routines_.clear();
  for (auto& list : ticks_) list.clear();
  objects_.clear();
}

// ---- objects ----------------------------------------------------------------------------------

GameObject& Scene::createObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& o = *owned;
  o.sceneIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (building_ > 0) {
    built_.push_back(&o);
  } else {
    o.awake_ = true;
  }
  if (parent)
    o.transform().setParent(parent, false);
  else
    refreshActive(o);
  return o;
}

GameObject& Scene::instantiate(const Template& t, Transform* parent) {
  const size_t mark = built_.size();
  ++building_;
  GameObject& root = t.build(*this);
  if (parent) root.transform().setParent(parent, false);
  --building_;
  finishBuild(root, mark);
  return root;
}

GameObject& Scene::instantiate(const Template& t, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
  const size_t mark = built_.size();
  ++building_;
  GameObject& root = t.build(*this);
  if (parent) root.transform().setParent(parent, false);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  --building_;
  finishBuild(root, mark);
  return root;
}

void Scene::finishBuild(GameObject& root, size_t mark) {
  if (building_ > 0) return;  // an outer builder is still running: it wakes everything
  std::vector<GameObject*> built(built_.begin() + static_cast<std::ptrdiff_t>(mark), built_.end());
  built_.resize(mark);
  for (GameObject* o : built) o->awake_ = true;
  refreshActive(root);
  // Objects a builder left outside its root wake on their own.
  for (GameObject* o : built)
    if (!o->transform().isChildOf(root.transform())) refreshActive(*o);
}

void Scene::destroy(GameObject& object) {
  if (object.destroying_) return;
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  for (GameObject* o : subtree) o->destroying_ = true;
  destroyQueue_.emplace_back(object);
}

void Scene::destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  componentDestroyQueue_.emplace_back(component);
}

void Scene::destroyAfter(GameObject& object, float seconds) {
  // A delayed call needs a component to own it; the transform's object may have none, so keep a
  // tiny timer component on it.
  struct DestroyTimer : Component {};
  auto& timer = object.addComponent<DestroyTimer>();
  timer.invoke("Destroy", seconds, [this, w = Weak<GameObject>(object)] {
    if (GameObject* o = w.get()) destroy(*o);
  });
}

GameObject* Scene::find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy_ && !o->destroying_ && o->name_ == name) return o.get();
  return nullptr;
}

void Scene::collectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  // Index loop: a child list read here is never changed by this walk.
  const auto& children = root.transform().children();
  for (size_t i = 0; i < children.size(); ++i) collectSubtree(children[i]->gameObject(), out);
}

// ---- activation -------------------------------------------------------------------------------

void Scene::refreshActive(GameObject& root) {
  std::vector<GameObject*> subtree;
  collectSubtree(root, subtree);
  std::vector<GameObject*> wentActive, wentInactive;
  for (GameObject* o : subtree) {
    const Transform* p = o->transform().parent();
    const bool parentActive = p ? p->gameObject().activeInHierarchy_ : true;
    const bool active = o->awake_ && !o->dead_ && o->activeSelf_ && parentActive;
    if (active == o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = active;
    (active ? wentActive : wentInactive).push_back(o);
  }
  // Everything reads inactive before the first onDisable runs.
  for (GameObject* o : wentInactive) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      routines_.stopAll(c);
      refreshLive(c);
    }
  }
  // New hierarchies: every onCreate, then every onEnable.
  for (GameObject* o : wentActive) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.created_ && o->activeInHierarchy_) {
        c.created_ = true;
        c.onCreate();
      }
    }
  }
  for (GameObject* o : wentActive)
    for (size_t i = 0; i < o->components_.size(); ++i) refreshLive(*o->components_[i]);
}

void Scene::attachComponent(GameObject& owner, std::unique_ptr<Component> c, uint8_t hooks) {
  Component* raw = c.get();
  raw->owner_ = &owner;
  raw->hooks_ = hooks;
  owner.components_.push_back(std::move(c));
  if (owner.activeInHierarchy_) {
    raw->created_ = true;
    raw->onCreate();
    refreshLive(*raw);
  }
}

void Scene::setComponentEnabled(Component& c, bool enabled) {
  c.enabled_ = enabled;
  refreshLive(c);
}

void Scene::refreshLive(Component& c) {
  const bool want = c.created_ && c.enabled_ && c.owner_->activeInHierarchy_;
  if (want && !c.live_)
    goLive(c);
  else if (!want && c.live_)
    goDormant(c);
}

void Scene::goLive(Component& c) {
  c.live_ = true;
  if (c.hooks_ & kHookFixed) addTick(c, kFixed);
  if (c.hooks_ & kHookUpdate) addTick(c, kUpdate);
  if (c.hooks_ & kHookLate) addTick(c, kLate);
  if (!c.started_) pendingStarts_.emplace_back(c);
  c.onEnable();
}

void Scene::goDormant(Component& c) {
  c.live_ = false;
  for (int list = 0; list < 3; ++list) removeTick(c, static_cast<TickList>(list));
  c.onDisable();
}

// ---- ticks ------------------------------------------------------------------------------------

void Scene::addTick(Component& c, TickList list) {
  if (c.tickSlot_[list] >= 0) return;
  c.tickSlot_[list] = static_cast<int32_t>(ticks_[list].size());
  ticks_[list].push_back(&c);
}

void Scene::removeTick(Component& c, TickList list) {
  const int32_t slot = c.tickSlot_[list];
  if (slot < 0) return;
  ticks_[list][static_cast<size_t>(slot)] = nullptr;
  c.tickSlot_[list] = -1;
  ticksDirty_[list] = true;
}

void Scene::compactTicks(TickList list) {
  auto& v = ticks_[list];
  size_t out = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i]) continue;
    v[i]->tickSlot_[list] = static_cast<int32_t>(out);
    v[out++] = v[i];
  }
  v.resize(out);
  ticksDirty_[list] = false;
}

template <class F>
void Scene::runTicks(TickList list, F&& call) {
  if (ticksDirty_[list] && tickDepth_ == 0) compactTicks(list);
  ++tickDepth_;
  // Registration order; the size is read again every time, so a component enabled during the
  // pass is in the list, but it waits for its onStart like any other.
  for (size_t i = 0; i < ticks_[list].size(); ++i) {
    Component* c = ticks_[list][i];
    if (c && c->live_ && c->started_) call(*c);
  }
  --tickDepth_;
}

void Scene::runPendingStarts() {
  // onStart may enable more components; they start in this same pass.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].get();
    if (!c || c->started_ || !c->live_) continue;
    c->started_ = true;
    c->onStart();
  }
  pendingStarts_.clear();
}

void Scene::fixedUpdate(float dt) {
  runTicks(kFixed, [dt](Component& c) { c.onFixedUpdate(dt); });
}

void Scene::update(float dt) {
  runTicks(kUpdate, [dt](Component& c) { c.onUpdate(dt); });
}

void Scene::lateUpdate(float dt) {
  runTicks(kLate, [dt](Component& c) { c.onLateUpdate(dt); });
}

// ---- destruction ------------------------------------------------------------------------------

void Scene::flushDestroyed() {
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& w : components)
      if (Component* c = w.get()) destroyComponentNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& w : objects)
      if (GameObject* o = w.get()) destroyNow(*o);
  }
}

void Scene::destroyNow(GameObject& object) {
  std::vector<GameObject*> subtree;
  collectSubtree(object, subtree);
  for (GameObject* o : subtree) {
    o->dead_ = true;
    o->activeInHierarchy_ = false;
  }
  for (GameObject* o : subtree)
    for (size_t i = 0; i < o->components_.size(); ++i)
      if (o->components_[i]->live_) goDormant(*o->components_[i]);
  for (GameObject* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      routines_.stopAll(c);
      delayedCalls_.cancelAll(c);
      if (c.created_ && !c.destroyedHookRan_) {
        c.destroyedHookRan_ = true;
        c.onDestroy();
      }
    }
  }
  // A destroy hook may have re-parented something into the subtree or out of it: collect again.
  subtree.clear();
  collectSubtree(object, subtree);
  for (GameObject* o : subtree) o->dead_ = true;
  object.transform().setParent(nullptr, false);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    for (auto& c : (*it)->components_)
      for (int list = 0; list < 3; ++list) removeTick(*c, static_cast<TickList>(list));
    eraseObject(**it);
  }
}

void Scene::destroyComponentNow(Component& c) {
  if (c.live_) goDormant(c);
  routines_.stopAll(c);
  delayedCalls_.cancelAll(c);
  if (c.created_ && !c.destroyedHookRan_) {
    c.destroyedHookRan_ = true;
    c.onDestroy();
  }
  for (int list = 0; list < 3; ++list) removeTick(c, static_cast<TickList>(list));
  auto& owned = c.owner_->components_;
  owned.erase(std::remove_if(owned.begin(), owned.end(),
                             [&](const std::unique_ptr<Component>& p) { return p.get() == &c; }),
              owned.end());
}

void Scene::eraseObject(GameObject& object) {
  const size_t index = object.sceneIndex_;
  if (index >= objects_.size() || objects_[index].get() != &object) return;
  std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
  if (index + 1 != objects_.size()) {
    objects_[index] = std::move(objects_.back());
    objects_[index]->sceneIndex_ = index;
  }
  objects_.pop_back();
  doomed.reset();
}

// ---- levels -----------------------------------------------------------------------------------

void Scene::registerLevel(std::string name, std::function<void(Scene&)> builder) {
  levels_[std::move(name)] = std::move(builder);
}

bool Scene::hasLevel(std::string_view name) const {
  return levels_.find(name) != levels_.end();
}

void Scene::loadLevel(std::string name) {
  pendingLevel_ = std::move(name);
}

void Scene::applyPendingLevel() {
  if (pendingLevel_.empty()) return;
  std::string name = std::move(pendingLevel_);
  pendingLevel_.clear();
  auto it = levels_.find(name);
  if (it == levels_.end()) return;
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->transform().parent() && !o->keepOnLevelLoad_) roots.push_back(o.get());
  for (GameObject* r : roots) destroy(*r);
  flushDestroyed();
  levelName_ = name;
  it->second(*this);
}

void Scene::broadcastAppQuit() {
  std::vector<Weak<Component>> live;
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->live_) live.emplace_back(*c);
  for (auto& w : live)
    if (Component* c = w.get()) c->onAppQuit();
}

void Scene::broadcastAppFocus(bool focused) {
  std::vector<Weak<Component>> live;
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (c->live_) live.emplace_back(*c);
  for (auto& w : live)
    if (Component* c = w.get()) c->onAppFocus(focused);
}

}  // namespace plat
