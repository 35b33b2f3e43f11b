#include "game/production/Cashier.h"

#include "game/production/Cash.h"
#include "game/production/Collector.h"
#include "game/production/Display.h"
#include "game/tick/Movers.h"
#include "game/units/CameraFrustumSO.h"
#include "platform/base/Format.h"
#include "platform/render/Renderable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void Cashier::onCreate() {
  movers_ = &need<Movers>();
}

bool Cashier::applyEffects() const {
  const plat::Renderable* r = renderer.get();
  return !frustum || !r || frustum->intersects(r->bounds());
}

void Cashier::registerStack(Collector& stack) {
  stack_.reset(&stack);
}

void Cashier::unregisterStack(Collector& stack) {
  if (stack_ == &stack) stack_.reset();
}

void Cashier::initialize(CustomerWay* way, const std::string& name) {
  gameObject().setActive(true);
  stopWalking();
  if (Collector* s = stack_.get()) s->reset();
  walk_.setWay(way);
  walk_.speed = walkSpeed;
  walk_.setPoint(transform(), 0);
  if (nameLabel) nameLabel(plat::format(nameFormat, name));
}

void Cashier::activate() {
  if (moving_ || !gameObject().activeInHierarchy()) return;
  const Cash* c = cash.get();
  const Display* d = display.get();
  if (!c || !d) return;
  if (c->collectedPiles() >= static_cast<float>(minPiles) && d->stock() == 0) startWalking();
}

void Cashier::startWalking() {
  if (!walk_.way()) return;
  moving_ = true;
  if (walkAnimation) walkAnimation(true);
  if (!registered_)
    if (Movers* m = movers()) {
      m->registerMover(*this);
      registered_ = true;
    }
}

void Cashier::stopWalking() {
  const bool was = moving_;
  moving_ = false;
  if (was && walkAnimation) walkAnimation(false);
  if (registered_)
    if (Movers* m = movers()) m->unregisterMover(*this);
  registered_ = false;
}

void Cashier::move(float deltaTime) {
  if (!moving_) return;
  // Back at its post (point 0, heading for 1 again): the round is over.
  if (walk_.step(transform(), deltaTime) && walk_.wayPoint() == 1) stopWalking();
}

void Cashier::disable() {
  stopWalking();
  gameObject().setActive(false);
}

void Cashier::recycle() {
  if (gameObject().activeInHierarchy()) startWalking();
}

void Cashier::onDisable() {
  stopWalking();
}

}  // namespace bakery
