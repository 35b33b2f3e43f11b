#include "game/production/Cash.h"

#include <algorithm>
#include <limits>

#include "game/core/Utility.h"
#include "game/production/CashDropData.h"
#include "game/production/CashPile.h"
#include "game/production/CollectibleDrop.h"
#include "game/production/Customer.h"
#include "game/production/DisplayVisitor.h"
#include "game/records/BakeryTileStatus.h"
#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/units/CameraFrustumSO.h"
#include "game/world/BakeryTile.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

Cash::Cash() = default;
Cash::~Cash() = default;

void Cash::onCreate() {
  tweens_ = &need<plat::Tweens>();
  movers_ = &need<Movers>();
  iniRecycle_ = -1;
}

void Cash::onStart() {
  if (gameStatus && gameStatus->hideCashMessage())
    if (plat::GameObject* s = signal.get()) s->setActive(false);
}

void Cash::onEnable() {
  if (BakeryTile* t = tile.get()) {
    registeredTile_.reset(t);
    t->registerRecycler(*this);
  }
}

void Cash::onDisable() {
  if (BakeryTile* t = registeredTile_.get()) t->unregisterRecycler(*this);
  registeredTile_.reset();
}

int Cash::floorNumber() const {
  const BakeryTile* t = tile.get();
  return t ? t->number : 0;
}

int Cash::coinsPerItem() const {
  return floorNumber() + 1;
}

bool Cash::effects() const {
  const plat::Collider* c = collider.get();
  return !frustum || !c || frustum->intersects(c->bounds());
}

void Cash::setUpAxes() {
  const plat::GameObject* d = dropPoint.get();
  const plat::Transform& t = d ? d->transform() : transform();
  up_ = t.up();
  forward_ = t.forward();
  right_ = t.right();
}

glm::vec3 Cash::point(int p) const {
  const int r = std::max(1, rows);
  const int c = (p / r) % std::max(1, columns);
  const int row = p % r;
  const int rr = c % 2 == 1 ? r - 1 - row : row;
  const plat::GameObject* d = dropPoint.get();
  const glm::vec3 origin = d ? d->transform().position() : transform().position();
  return origin + right_ * (billSize.x * static_cast<float>(c)) +
         forward_ * (billSize.z * static_cast<float>(rr));
}

glm::vec3 Cash::pileAt(int stack, int h) const {
  return point(stack) + up_ * (billSize.y * static_cast<float>(h));
}

void Cash::initialize() {
  if (initialized_) {
    recycleNow();
    iniRecycle_ = floorNumber();
    return;
  }
  initialized_ = true;
  setUpAxes();
  plat::GameObject* d = dropPoint.get();
  if (cashTemplate.valid())
    bills_.emplace(scene(), "bills", cashTemplate, d ? &d->transform() : &transform());
  const int n = std::max(1, rows) * std::max(1, columns);
  stacks_.assign(static_cast<size_t>(n), {});
  backlog_.assign(static_cast<size_t>(n), 0);
  piles_ = 0.0f;
}

void Cash::recycle() {
  if (iniRecycle_ != floorNumber()) recycleNow();
  iniRecycle_ = -1;
}

void Cash::saveStatus() {
  if (BakeryTile* t = tile.get())
    if (BakeryTileStatus* r = t->record()) r->cashPiles = static_cast<int32_t>(piles_);
}

std::function<void(CashPile&)> Cash::discardCallback() {
  plat::Weak<Cash> self(this);
  return [self](CashPile& pile) {
    if (Cash* c = self.get()) c->discarded(pile);
  };
}

int Cash::smallestStack(int& h) const {
  int best = 0;
  h = std::numeric_limits<int>::max();
  for (size_t s = 0; s < stacks_.size(); ++s) {
    const int load = static_cast<int>(stacks_[s].size()) + backlog_[s];
    if (load < h) {
      h = load;
      best = static_cast<int>(s);
    }
  }
  if (stacks_.empty()) h = 0;
  return best;
}

void Cash::receive(const glm::vec3& wallet, Customer* customer, int value, float mul, bool gold,
                   int goldMul) {
  CashDropData data;
  data.customer.reset(customer);
  data.multiplier = mul;
  data.gold = gold;
  data.goldMultiplier = goldMul;
  if (gameObject().activeInHierarchy() && bills_ && !stacks_.empty()) {
    sendBill(wallet, value, std::move(data));
    return;
  }
  // Paid as the pile would have been, had there been an area to fly to.
  if (gameStatus) gameStatus->rewardCoins(data.worth(value));
}

void Cash::sendBill(const glm::vec3& wallet, int value, CashDropData data) {
  if (gameStatus && gameStatus->hideCashMessage()) {
    gameStatus->showCashMessage();
    if (plat::GameObject* s = signal.get()) s->setActive(true);
  }
  int h = 0;
  const int s = smallestStack(h);
  const bool gold = data.gold;
  data.discarded = discardCallback();
  data.stackNo = s;
  CashPile& pile = bills_->retrieve();
  pile.value = value;
  pile.payload = std::move(data);
  pile.disablePhysics();
  pile.freezeHard();
  pile.transform().setPosition(wallet);
  pile.transform().setLocalScale(pile.dropScale * spawnScale);
  pile.makeItGold(gold);
  if (plat::ParticleSystem* p = pile.particles.get()) {
    if (gold)
      p->play();
    else
      p->stop();
  }
  backlog_[static_cast<size_t>(s)] += 1;
  plat::GameObject* d = dropPoint.get();
  plat::Weak<Cash> self(this);
  dropped_.push_back(std::make_unique<CollectibleDrop>(
      *movers_, pile, d ? &d->transform() : &transform(), pileAt(s, h), deliveryTime,
      [self](Dropable& item, bool effects) {
        if (Cash* c = self.get()) c->received(item, effects);
      },
      [self](CollectibleDrop& drop) {
        if (Cash* c = self.get())
          std::erase_if(c->dropped_, [&](const auto& f) { return f.get() == &drop; });
      }));
}

void Cash::received(Dropable& item, bool effects) {
  // Only this area's piles fly here.
  auto* pile = dynamic_cast<CashPile*>(&item);
  if (!pile) return;
  CashDropData* data = &pile->payload;
  const size_t s = static_cast<size_t>(std::clamp(data->stackNo, 0, stackCount() - 1));
  backlog_[s] = std::max(0, backlog_[s] - 1);
  // A pile put away while it flew was never counted: nothing to add.
  if (!item.gameObject().activeInHierarchy()) return;
  const bool fits = static_cast<int>(stacks_[s].size()) < layers;
  if (fits)
    stacks_[s].emplace_back(*pile);
  else
    data->vanished = true;
  if (Customer* c = data->customer.get()) c->cashDelivered();
  adjustMultiplier(data->multiplier);
  if (!fits) {
    // Its value now rides on the piles shown; it must not be touchable while it shrinks.
    item.vanish();
    return;
  }
  item.enablePhysicsDelayed();
  if (effects) Utility::flash(item.gameObject(), *tweens_, 0.0f, 0.2f);
}

void Cash::adjustMultiplier(float m) {
  piles_ += m;
  const float pack = static_cast<float>(packSize());
  if (piles_ <= pack) return;
  const float share = piles_ / pack;
  for (auto& st : stacks_)
    for (auto& w : st)
      if (CashPile* p = w.get()) p->payload.multiplier = share;
}

void Cash::stackBill(int value, float mul) {
  CashDropData data;
  data.multiplier = mul;
  if (!bills_ || stacks_.empty()) {
    if (gameStatus) gameStatus->rewardCoins(data.worth(value));
    return;
  }
  int h = 0;
  const int s = smallestStack(h);
  adjustMultiplier(mul);
  if (static_cast<int>(stacks_[static_cast<size_t>(s)].size()) >= layers) return;
  data.discarded = discardCallback();
  data.stackNo = s;
  CashPile& pile = bills_->retrieve();
  pile.value = value;
  pile.payload = std::move(data);
  pile.enablePhysics();
  pile.freezeHard();
  plat::GameObject* d = dropPoint.get();
  pile.setWorldPosition(d ? &d->transform() : &transform(), pileAt(s, h), true);
  pile.transform().setLocalScale(pile.dropScale);
  stacks_[static_cast<size_t>(s)].emplace_back(pile);
}

void Cash::discarded(CashPile& pile) {
  const CashDropData* data = &pile.payload;
  if (data->vanished) return;
  const size_t s = static_cast<size_t>(std::clamp(data->stackNo, 0, stackCount() - 1));
  if (s >= stacks_.size()) return;
  auto& st = stacks_[s];
  const auto it =
      std::find_if(st.begin(), st.end(), [&](const auto& w) { return w.get() == &pile; });
  // Only cash that reached a stack was ever counted.
  if (it == st.end()) return;
  st.erase(it);
  piles_ = std::max(0.0f, piles_ - data->multiplier);
}

void Cash::finishFlights() {
  while (!dropped_.empty()) {
    CollectibleDrop* last = dropped_.back().get();
    last->cancel();
    // A flight whose item had gone does not remove itself.
    if (!dropped_.empty() && dropped_.back().get() == last) dropped_.pop_back();
  }
}

void Cash::recycleNow() {
  // Flights land first, then every pile ever made goes back: none keeps paying on the next floor.
  finishFlights();
  if (bills_) bills_->clear();
  setUpAxes();
  for (auto& st : stacks_) st.clear();
  std::fill(backlog_.begin(), backlog_.end(), 0);
  piles_ = 0.0f;
  BakeryTile* t = tile.get();
  const BakeryTileStatus* r = t ? t->record() : nullptr;
  piles_ = r ? static_cast<float>(std::max(0, r->cashPiles)) : 0.0f;
  if (piles_ <= 0.0f || !bills_ || stacks_.empty()) return;
  const float pack = static_cast<float>(packSize());
  const int count = piles_ <= pack ? static_cast<int>(piles_) : packSize();
  const float share = piles_ > pack ? piles_ / pack : 1.0f;
  plat::GameObject* d = dropPoint.get();
  for (int i = 0; i < count; ++i) {
    const int s = i % stackCount();
    CashPile& pile = bills_->retrieve();
    CashDropData data;
    data.discarded = discardCallback();
    data.stackNo = s;
    data.multiplier = share;
    pile.payload = std::move(data);
    pile.value = coinsPerItem();
    pile.enablePhysics();
    pile.freezeHard();
    pile.setWorldPosition(d ? &d->transform() : &transform(), pileAt(s, stackSize(s)), true);
    pile.transform().setLocalScale(pile.dropScale);
    stacks_[static_cast<size_t>(s)].emplace_back(pile);
  }
}

void Cash::worldMoved(float distance) {
  setUpAxes();
  for (auto& f : dropped_) f->worldMoved(distance);
}

void Cash::onTriggerEnter(plat::Collider& other) {
  const DisplayVisitor v = DisplayVisitor::of(other);
  if (!v.unit) return;
  std::erase_if(visitors_, [](const auto& w) { return !w; });
  visitors_.emplace_back(other.bodyObject());
  if (v.isPlayer() && collectCash) collectCash->play();
}

void Cash::onTriggerStay(plat::Collider& other) {
  plat::GameObject* body = &other.bodyObject();
  if (std::none_of(visitors_.begin(), visitors_.end(), [&](const auto& w) { return w == body; }))
    return;
  const DisplayVisitor v = DisplayVisitor::of(other);
  if (!v.unit) return;
  const int64_t step = static_cast<int64_t>(scene().time().stepCount);
  bool any = false;
  for (auto& st : stacks_)
    for (auto& w : st)
      if (CashPile* p = w.get()) {
        any = true;
        // Once a step however many units stand here: the stacks sink into the collector.
        if (step != lastSweep_)
          if (plat::Rigidbody* b = p->body.get()) b->setVelocity({0.0f, -1.0f, 0.0f});
      }
  lastSweep_ = step;
  if (!any && v.isPlayer() && collectCash) collectCash->cancel();
}

void Cash::onTriggerExit(plat::Collider& other) {
  plat::GameObject* body = &other.bodyObject();
  std::erase_if(visitors_, [&](const auto& w) { return !w || w == body; });
  const DisplayVisitor v = DisplayVisitor::of(other);
  if (!v.unit) return;
  // The collecting sound loops: it stops with the player's leaving wherever the area stands.
  if (v.isPlayer() && collectCash) collectCash->cancel();
  if (!rateOnFirstCash) return;
  if (gameStatus && gameStatus->rewardForCash() && openRating) openRating();
}

}  // namespace bakery
