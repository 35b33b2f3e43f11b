#include "game/production/Collector.h"

#include <algorithm>
#include <cmath>

#include "game/core/Utility.h"
#include "game/debug/Log.h"
#include "game/production/Collectible.h"
#include "game/production/CollectibleDrop.h"
#include "game/production/CollectibleGrab.h"
#include "game/production/ICarrier.h"
#include "game/production/UnitCarrier.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/units/Unit.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

namespace {
std::vector<std::function<void()>> resolveAll(const std::vector<GameAction<>>& actions,
                                              const plat::Scene& scene, const std::string& owner) {
  std::vector<std::function<void()>> out;
  for (const auto& a : actions) {
    std::string error;
    auto fn = a.resolve(error);
    if (fn)
      out.push_back(std::move(fn));
    else
      Log::reportIn(scene,
                    "carry stack on '" + owner + "' cannot call " + a.describe() + ": " + error);
  }
  return out;
}
}  // namespace

Collector::Collector() = default;
Collector::~Collector() = default;

Movers& Collector::movers() const {
  return *movers_;
}

plat::Transform* Collector::container() const {
  plat::GameObject* c = collectExit.get();
  return c ? &c->transform() : &transform();
}

void Collector::onCreate() {
  movers_ = &need<Movers>();
  tweens_ = &need<plat::Tweens>();
  showBasket(false);
  collection_.clear();
  grabbed_.clear();
  dropped_.clear();
  if (collectorGrid) {
    // Grids below one slot are not supported: a zero would divide the slot arithmetic.
    collectorGridX_ = std::max(1, static_cast<int>(collectorGrid->value.x));
    collectorItemSize_ = collectorGrid->value.y;
    collectorGridZ_ = std::max(1, static_cast<int>(collectorGrid->value.z));
  }
  collected_ = 0;
  collectorLayer_ = collectorGridX_ * collectorGridZ_;
  if (plat::CapsuleCollider* t = trigger.get()) t->setRadius(radius);
  if (plat::GameObject* e = collectorEntrance.get()) entrance_ = e->transform().localPosition();
  if (plat::GameObject* m = collectorMidPoint.get()) midPoint_ = m->transform().localPosition();
  maxCollection_ = initalCapacity ? initalCapacity->value : 0;
  collectorIncrement_ = capacityIncrement ? capacityIncrement->value : 0;
  refreshCounter();
  const std::string& name = gameObject().name();
  itemPickedUp_ = resolveAll(notifyPickup, scene(), name);
  packFull_ = resolveAll(notifyFull, scene(), name);
  packEmpty_ = resolveAll(notifyEmpty, scene(), name);
  if (!unitLife_) {
    if (auto* c = gameObject().getComponentInParent<ICarrier>()) {
      if (auto* comp = dynamic_cast<plat::Component*>(c)) {
        unit_ = c;
        unitLife_.reset(comp);
      }
    } else if (Unit* u = gameObject().getComponentInParent<Unit>()) {
      ownCarrier_ = std::make_unique<UnitCarrier>(*u);
      unit_ = ownCarrier_.get();
      unitLife_.reset(u);
    }
  }
}

void Collector::onEnable() {
  // Once only: a stack woken again with its unit must not be upgraded and reset twice.
  if (registered_ || !gameObject().activeSelf()) return;
  if (ICarrier* u = unit()) {
    registered_ = true;
    u->registerStack(*this);
  }
}

void Collector::onDisable() {
  if (!registered_ || gameObject().activeSelf()) return;
  registered_ = false;
  if (ICarrier* u = unit()) u->unregisterStack(*this);
}

void Collector::onDestroy() {
  if (registered_)
    if (ICarrier* u = unit()) u->unregisterStack(*this);
  registered_ = false;
  // Flights die with the stack, without landing anything.
  grabbed_.clear();
  dropped_.clear();
}

void Collector::upgrade(int level) {
  capacity_ = maxCollection_ + collectorIncrement_ * (level - 1);
  refreshCounter();
}

void Collector::hardUpgrade(int boost) {
  capacity_ = maxCollection_ + boost;
  refreshCounter();
}

void Collector::reset() {
  collection_.clear();
  collected_ = 0;
  // Taken out of the lists first: landing one may call back into this stack.
  auto grabs = std::move(grabbed_);
  grabbed_.clear();
  for (auto it = grabs.rbegin(); it != grabs.rend(); ++it) (*it)->cancel();
  auto drops = std::move(dropped_);
  dropped_.clear();
  for (auto it = drops.rbegin(); it != drops.rend(); ++it) (*it)->cancel();
  refreshCounter();
}

glm::vec3 Collector::endPoint(int n) const {
  const int x = collectorGridX_;
  const int z = collectorGridZ_;
  const float s = collectorItemSize_;
  return {s * (static_cast<float>(n % x) - 0.5f * static_cast<float>(x - 1)),
          s * static_cast<float>(n / collectorLayer_), -s * static_cast<float>((n / x) % z)};
}

std::vector<Collectible*> Collector::list() const {
  std::vector<Collectible*> out;
  list(out);
  return out;
}

void Collector::list(std::vector<Collectible*>& out) const {
  out.clear();
  out.reserve(collection_.size());
  for (const auto& w : collection_)
    if (Collectible* c = w.get()) out.push_back(c);
}

bool Collector::shouldUseHaptics() const {
  const ICarrier* u = unit();
  return collected_ > 0 && u && u->isPlayer();
}

bool Collector::stackEnabled() const {
  const plat::CapsuleCollider* t = trigger.get();
  return t && t->enabled();
}

void Collector::enableTrigger(bool on) {
  if (plat::CapsuleCollider* t = trigger.get()) t->setEnabled(on);
}

void Collector::showBasket(bool on) {
  if (plat::GameObject* b = basket.get()) b->setActive(on);
}

void Collector::refreshCounter() {
  if (collectorUI) collectorUI(collected_, capacity_);
}

void Collector::run(const std::vector<std::function<void()>>& calls) {
  for (const auto& c : calls) c();
}

void Collector::onItemEntered(plat::Collider& other) {
  if (auto* item = other.gameObject().getComponentInParent<Collectible>()) take(*item);
}

void Collector::take(Collectible& item) {
  ICarrier* u = unit();
  if (!u || !item.canPickUp(*u)) return;
  if (!(item.gem || collected_ < capacity_ || !stopWhenFull)) {
    if (notifyWhenFull && u->isPlayer()) item.reject();
    return;
  }
  item.pickUp(*u);
  item.accept();
  run(itemPickedUp_);
  if (collected_ < capacity_) {
    collection_.emplace_back(item);
    ++collected_;
    if (collected_ == capacity_)
      run(packFull_);
    else if (collected_ == 1)
      showBasket(true);
    refreshCounter();
    if (u->isPlayer()) {
      u->itemCollected(item);
      if (gameStatus) gameStatus->pulseHaptics();
    }
  } else if (!u->applyEffects()) {
    item.discard();
    return;
  }
  // An excess item aims at the top slot; an empty stack's top is slot 0.
  const int n = std::max(0, collected_ - 1);
  const glm::vec3 pos = endPoint(n);
  plat::Transform* box = container();
  if (!u->applyEffects()) {
    item.scaleGrab();
    item.setPosition(box, pos, true);
    return;
  }
  item.Y = pos.y;
  grabbed_.push_back(std::make_unique<CollectibleGrab>(
      movers(), item, *box, entrance_, glm::vec3(midPoint_.x, midPoint_.y + pos.y, midPoint_.z),
      pos, collectionSpeed, [this](CollectibleGrab& g) { finishedGrabbing(g); }));
}

void Collector::finishedGrabbing(CollectibleGrab& grab) {
  plat::Weak<Collectible> item(grab.collectedItem());
  // The flight is still inside its own finish, and touches nothing of itself after this call.
  dropFlight(grabbed_, grab);
  Collectible* c = item.get();
  if (!c) return;
  // The newest slots are at the back, where a landing item mostly is: look from there.
  const bool kept = std::any_of(collection_.rbegin(), collection_.rend(),
                                [&](const auto& w) { return w.get() == c; });
  if (plat::Tweens* tw = tweens_) {
    Utility::flash(c->gameObject(), *tw, 0.0f, kFlashTime);
    // Landing in its slot, a kept item squashes a little and springs back.
    if (kept) {
      const float s = c->collectScale;
      c->transform().setLocalScale(glm::vec3(s * kSquashWide, s * kSquashLow, s * kSquashWide));
      tw->scale(c->gameObject(), s, kSquashTime).ease(plat::Ease::OutBack);
    }
  }
  if (!stopWhenFull && !kept) startRoutine(vanishExcess(item));
}

plat::Routine Collector::vanishExcess(plat::Weak<Collectible> item) {
  co_await plat::WaitSeconds{kVanishDelay};
  if (Collectible* c = item.get()) c->vanish();
}

bool Collector::drop(const glm::vec3& point, plat::Transform* root, int max, float rate,
                     float dtime, int value, DeliverDropable del, Notify notify) {
  const DropParams one{point, {}};
  return drop(std::span<const DropParams>(&one, 1), root, max, rate, dtime, value, std::move(del),
              std::move(notify));
}

bool Collector::drop(std::span<const DropParams> dparam, plat::Transform* root, int max, float rate,
                     float dtime, int value, DeliverDropable del, Notify notify) {
  const int c0 = collected_;
  // Nowhere to drop to is nothing to drop.
  if (c0 == 0 || dparam.empty()) return false;
  ICarrier* u = unit();
  const bool effects = !u || u->applyEffects();
  if (rate > 0.0f && effects) {
    plat::Weak<plat::GameObject> rootObj(root ? &root->gameObject() : nullptr);
    startRoutine(dropItems(std::vector<DropParams>(dparam.begin(), dparam.end()), rootObj, max,
                           rate, dtime, value, std::move(del), std::move(notify)));
    return collected_ < c0;
  }
  std::vector<Collectible*> taken = getDropableItems(c0, value);
  if (taken.empty()) return false;
  const size_t n = dparam.size();
  int k = 0;
  for (size_t i = taken.size(); i-- > 0; ++k) {
    Collectible& item = *taken[i];
    const DropParams& d = dparam[i % n];
    item.param = d.param;
    if (effects) {
      startDrop(item, root, d.destination, dtime + kDropExtraDelay * static_cast<float>(k), del);
    } else {
      item.scaleDrop();
      item.setWorldPosition(root, d.destination, true);
      if (del) del(item, false);
    }
  }
  if (notify) notify(*this);
  if (collected_ == 0) emptyPack();
  return true;
}

void Collector::startDrop(Collectible& item, plat::Transform* root, const glm::vec3& destination,
                          float duration, const DeliverDropable& del) {
  dropped_.push_back(
      std::make_unique<CollectibleDrop>(movers(), item, root, destination, duration, del,
                                        [this](CollectibleDrop& d) { finishedDropping(d); }));
}

void Collector::finishedDropping(CollectibleDrop& drop) {
  dropFlight(dropped_, drop);
}

template <class Flight>
void Collector::dropFlight(std::vector<std::unique_ptr<Flight>>& flights, Flight& done) {
  // Flights mostly end in the order they began: look from the front and stop at the first.
  auto it =
      std::find_if(flights.begin(), flights.end(), [&](const auto& f) { return f.get() == &done; });
  if (it != flights.end()) flights.erase(it);
}

std::vector<Collectible*> Collector::getDropableItems(int needed, int value) {
  std::vector<Collectible*> taken;
  std::vector<plat::Weak<Collectible>> kept;
  for (const auto& w : collection_) {
    Collectible* c = w.get();
    if (c && c->value == value && static_cast<int>(taken.size()) < needed)
      taken.push_back(c);
    else
      kept.push_back(w);
  }
  if (taken.empty()) return taken;
  collection_ = std::move(kept);
  collected_ = static_cast<int>(collection_.size());
  if (collected_ == 0) {
    emptyPack();
  } else {
    // The leaving items move to the top, in their old order; the rest close up from slot 0.
    for (int i = 0; i < collected_; ++i)
      if (Collectible* c = collection_[static_cast<size_t>(i)].get()) c->setPosition(endPoint(i));
    for (size_t j = 0; j < taken.size(); ++j)
      taken[j]->setPosition(endPoint(collected_ + static_cast<int>(j)));
  }
  refreshCounter();
  return taken;
}

void Collector::repack() {
  for (size_t i = 0; i < collection_.size(); ++i)
    if (Collectible* c = collection_[i].get()) c->setPosition(endPoint(static_cast<int>(i)));
}

plat::Routine Collector::dropItems(std::vector<DropParams> dparam,
                                   plat::Weak<plat::GameObject> root, int max, float rate,
                                   float dtime, int value, DeliverDropable del, Notify notify) {
  keepDropping_ = true;
  if (ICarrier* u = unit()) u->pause();
  if (max <= 0) max = collected_;
  float backlog = 0.0f;
  size_t px = 0;
  const size_t count = dparam.size();
  bool gap = false;
  for (;;) {
    if (max <= 0 || !keepDropping_) {
      if (collected_ == 0) emptyPack();
      if (notify) notify(*this);
      if (keepDropping_) stopDropping();
      co_return;
    }
    backlog += scene().time().deltaTime * rate;
    const int k = static_cast<int>(std::floor(backlog));
    if (k >= 1) {
      int m = std::min(max, k);
      backlog -= static_cast<float>(m);
      int last = -1;
      plat::GameObject* r = root.get();
      for (int i = collected_ - 1; i >= 0 && m > 0; --i) {
        last = i;
        Collectible* item = collection_[static_cast<size_t>(i)].get();
        if (item && item->value == value) {
          item->param = dparam[px].param;
          startDrop(*item, r ? &r->transform() : nullptr, dparam[px].destination, dtime, del);
          px = (px + 1) % count;
          collection_.erase(collection_.begin() + i);
          --collected_;
          --m;
        } else {
          gap = true;
        }
      }
      // As the drop was first written: the next batch starts at the last slot looked at.
      max = last >= 0 ? last : collected_;
      if (gap) repack();
      refreshCounter();
    }
    co_await plat::NextFrame{};
  }
}

void Collector::stopDropping() {
  keepDropping_ = false;
  if (ICarrier* u = unit()) u->resume();
}

int Collector::getDropableCount(int value) const {
  int n = 0;
  for (const auto& w : collection_)
    if (const Collectible* c = w.get(); c && c->value == value) ++n;
  return n;
}

void Collector::emptyPack() {
  run(packEmpty_);
  showBasket(false);
}

void Collector::worldMoved(float distance) {
  for (auto& d : dropped_) d->worldMoved(distance);
}

}  // namespace bakery
