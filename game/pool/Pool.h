#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/pool/PoolItem.h"
#include "game/pool/PoolQueue.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace bakery {

// Objects made from one template, numbered and named "<name>-<number>", handed out again first
// in first out once they are deactivated. No object is made while a free one exists.
template <class T>
class Pool {
  static_assert(std::is_base_of_v<PoolItem, T>, "pooled components derive from PoolItem");

 public:
  // Objects are made under `root` (the scene's top level when null).
  Pool(plat::Scene& scene, std::string name, plat::Template templ, plat::Transform* root)
      : scene_(&scene),
        name_(std::move(name)),
        template_(std::move(templ)),
        root_(root ? &root->gameObject() : nullptr),
        queue_(std::make_shared<PoolQueue>()) {}
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  Pool(Pool&&) = default;
  Pool& operator=(Pool&&) = default;

  // A free item, made active, or a new one. A free item whose object has been destroyed
  // meanwhile (with a parent that was not ours) is dropped, never handed out.
  T& retrieve() {
    while (!queue_->empty()) {
      PoolItem* item = queue_->front().get();
      queue_->pop_front();
      if (!item || item->gameObject().destroying()) continue;
      const auto ix = static_cast<size_t>(item->enable());
      if (ix < cache_.size())
        if (T* live = cache_[ix].get()) return *live;
    }
    return create();
  }

  // Releases every item; free ones are left as they are.
  void clear() {
    for (auto& c : cache_)
      if (T* item = c.get()) item->discard();
  }

  // Every item ever made and still existing, in creation order, free or not.
  void enumerate(const std::function<void(T&)>& fn) const {
    for (auto& c : cache_)
      if (T* item = c.get()) fn(*item);
  }

  // Destroys every object, then forgets them.
  void dispose() {
    for (auto& o : pool_)
      if (plat::GameObject* obj = o.get()) scene_->destroy(*obj);
    hardClear();
  }

  // Forgets every object without destroying it; the old ones no longer come back.
  void hardClear() {
    pool_.clear();
    cache_.clear();
    // A fresh queue: forgotten items still hold the old one and keep away from this pool.
    queue_ = std::make_shared<PoolQueue>();
    size_ = 0;
  }

  const std::string& name() const { return name_; }
  int size() const { return size_; }
  int freeCount() const { return static_cast<int>(queue_->size()); }

 private:
  T& create() {
    plat::GameObject* root = root_.get();
    plat::GameObject& obj = scene_->instantiate(template_, root ? &root->transform() : nullptr);
    obj.setActive(true);
    obj.setName(name_ + "-" + std::to_string(size_));
    T* item = obj.getComponent<T>();
    if (!item) {
      scene_->destroy(obj);
      throw std::logic_error("pool '" + name_ + "': template '" + template_.name() +
                             "' has no pooled component of the pool's type");
    }
    pool_.emplace_back(obj);
    cache_.emplace_back(item);
    item->initialize(queue_, obj, size_, root ? &root->transform() : nullptr);
    ++size_;
    return *item;
  }

  plat::Scene* scene_;
  std::string name_;
  plat::Template template_;
  plat::Weak<plat::GameObject> root_;
  std::vector<plat::Weak<plat::GameObject>> pool_;
  std::vector<plat::Weak<T>> cache_;
  std::shared_ptr<PoolQueue> queue_;
  int size_ = 0;
};

}  // namespace bakery
