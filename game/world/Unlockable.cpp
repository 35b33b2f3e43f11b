#include "game/world/Unlockable.h"

#include <algorithm>

#include "game/records/UnlockableStatus.h"
#include "game/world/PriceTag.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void Unlockable::initialize(float price, UnlockableStatus& status) {
  cost_ = price;
  status_ = &status;
  payed_ = status.unlocked ? cost_ : status.payed;
  if (!available()) {
    offerPrice();
  } else {
    if (PriceTag* tag = priceTag.get()) tag->initialize(std::nullopt);
    showContent(true);
    activate();
  }
}

void Unlockable::offerPrice() {
  PriceInfo info;
  info.cost = cost_;
  info.payed = payed_;
  info.available = canActivate();
  info.eventDescription = eventDesciption;
  plat::Weak<Unlockable> self(this);
  info.pay = [self](float amount) {
    if (Unlockable* u = self.get()) u->pay(amount);
  };
  info.unlocked = [self] {
    if (Unlockable* u = self.get()) u->unlock();
  };
  unlocked_ = false;
  if (PriceTag* tag = priceTag.get()) tag->initialize(std::move(info));
  showContent(false);
}

bool Unlockable::available() const {
  return cost_ <= payed_;
}

void Unlockable::pay(float amount) {
  payed_ = std::min(payed_ + amount, cost_);
  if (status_) status_->payed = payed_;
}

void Unlockable::unlock() {
  if (unlocked_) return;
  payed_ = cost_;
  if (status_) {
    status_->payed = cost_;
    status_->unlocked = true;
  }
  unlocked_ = true;
  unlocked();
}

void Unlockable::debugUnlock() {
  if (PriceTag* tag = priceTag.get(); tag && tag->info()) {
    tag->debugUnlock();
    return;
  }
  pay(debt());
  unlock();
}

bool Unlockable::isActive() const {
  const plat::GameObject* c = content.get();
  return c && c->activeSelf();
}

void Unlockable::showContent(bool on) {
  if (plat::GameObject* c = content.get()) c->setActive(on);
}

std::vector<glm::vec3> Unlockable::onboardingBuy() const {
  std::vector<glm::vec3> out;
  for (auto& p : onboardingPath)
    if (plat::GameObject* o = p.get()) out.push_back(o->transform().position());
  if (PriceTag* tag = priceTag.get()) out.push_back(tag->transform().position());
  return out;
}

std::vector<glm::vec3> Unlockable::onboardingContent() const {
  std::vector<glm::vec3> out;
  for (auto& p : onboardingPath)
    if (plat::GameObject* o = p.get()) out.push_back(o->transform().position());
  if (plat::GameObject* c = center.get()) out.push_back(c->transform().position());
  return out;
}

}  // namespace bakery
