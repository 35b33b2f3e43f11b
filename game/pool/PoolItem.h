#pragma once

#include <memory>

#include "game/pool/PoolQueue.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"

namespace bakery {

// The component a pooled object carries; the pool hands it out. It returns to its pool by
// itself when it becomes disabled, so deactivating the object is the only way to release it.
// Kinds that override onDisable must call PoolItem::onDisable.
class PoolItem : public plat::Component {
 public:
  virtual void initialize(std::weak_ptr<PoolQueue> queue, plat::GameObject& obj, int index,
                          plat::Transform* root);
  // Activates the object; returns its number in the pool.
  virtual int enable();
  // Back under the pool root when it is visible, then inactive.
  void discard();

  int getIx() const { return qindex_; }
  bool isPool() const { return !queue_.expired(); }
  plat::Transform* root() const;

  void onDisable() override;

 private:
  std::weak_ptr<PoolQueue> queue_;
  plat::Weak<plat::GameObject> root_;
  int qindex_ = -1;
};

}  // namespace bakery
