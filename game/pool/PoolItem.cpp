#include "game/pool/PoolItem.h"

#include <utility>

#include "platform/scene/Transform.h"

namespace bakery {

void PoolItem::initialize(std::weak_ptr<PoolQueue> queue, plat::GameObject& /*obj*/, int index,
                          plat::Transform* root) {
  // The object is always this component's own; the parameter keeps the pool's call readable.
  queue_ = std::move(queue);
  qindex_ = index;
  root_.reset(root ? &root->gameObject() : nullptr);
}

int PoolItem::enable() {
  gameObject().setActive(true);
  return qindex_;
}

plat::Transform* PoolItem::root() const {
  plat::GameObject* r = root_.get();
  return r ? &r->transform() : nullptr;
}

void PoolItem::discard() {
  plat::GameObject& obj = gameObject();
  if (obj.activeInHierarchy()) transform().setParent(root(), true);
  obj.setActive(false);
}

void PoolItem::onDisable() {
  if (gameObject().activeSelf()) discard();
  // Once per notification, as the pool counts on.
  if (auto q = queue_.lock()) q->emplace_back(this);
}

}  // namespace bakery
