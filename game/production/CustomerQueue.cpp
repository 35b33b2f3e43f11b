#include "game/production/CustomerQueue.h"

#include <algorithm>

#include "game/production/Cashier.h"
#include "game/production/Customer.h"
#include "game/production/CustomerWay.h"
#include "game/production/Register.h"
#include "game/world/BakeryTile.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void CustomerQueue::onCreate() {
  iniRecycle_ = -1;
  prebuild();
}

int CustomerQueue::lineLength() const {
  const CustomerWay* w = way.get();
  if (!w || w->count() < 3 || !customerTemplate.valid()) return 0;
  return w->count() - 2;
}

void CustomerQueue::prebuild() {
  const int n = lineLength();
  for (int p = static_cast<int>(spare_.size()); p < n; ++p) {
    plat::GameObject& obj = scene().instantiate(customerTemplate, &transform());
    obj.setActive(false);
    spare_.emplace_back(obj);
  }
}

plat::GameObject& CustomerQueue::takeCustomer() {
  while (!spare_.empty()) {
    plat::GameObject* obj = spare_.front().get();
    spare_.erase(spare_.begin());
    if (!obj) continue;
    obj->setActive(true);
    return *obj;
  }
  return scene().instantiate(customerTemplate, &transform());
}

void CustomerQueue::onEnable() {
  if (BakeryTile* t = tile.get()) {
    registeredTile_.reset(t);
    t->registerRecycler(*this);
  }
}

void CustomerQueue::onDisable() {
  if (BakeryTile* t = registeredTile_.get()) t->unregisterRecycler(*this);
  registeredTile_.reset();
}

int CustomerQueue::floorNumber() const {
  const BakeryTile* t = tile.get();
  return t ? t->number : 0;
}

int CustomerQueue::sequence(int index) const {
  if (cookieSequence.empty()) return 1;
  const int n = static_cast<int>(cookieSequence.size());
  return std::max(1, cookieSequence[static_cast<size_t>(((index % n) + n) % n)]);
}

Customer* CustomerQueue::current() const {
  if (buying_ < 0 || buying_ >= static_cast<int>(customers_.size())) return nullptr;
  return customers_[static_cast<size_t>(buying_)].get();
}

bool CustomerQueue::playerSelling() const {
  const Register* r = cashRegister.get();
  return r && r->playerSelling();
}

void CustomerQueue::activateCashier() {
  if (Cashier* c = cashier.get()) c->activate();
}

void CustomerQueue::initialize() {
  if (!initialized_) {
    setUp();
    return;
  }
  recycleNow();
  iniRecycle_ = floorNumber();
}

void CustomerQueue::recycle() {
  if (iniRecycle_ != floorNumber()) recycleNow();
  iniRecycle_ = -1;
}

void CustomerQueue::setUp() {
  CustomerWay* w = way.get();
  if (lineLength() == 0) return;
  initialized_ = true;
  const int points = w->count();
  queueSize_ = points - 2;
  buying_ = points - 3;
  gold_ = -1;
  number_ = floorNumber();
  cookieIndex_ = queueSize_;
  customers_.clear();
  const int interval = std::max(1, goldInterval);
  int lastGold = -1;
  for (int p = 0; p < queueSize_; ++p) {
    plat::GameObject& obj = takeCustomer();
    obj.setName(plat::format(kCustomerNameFormat, p + 1));
    auto* c = obj.getComponent<Customer>();
    if (!c) {
      scene().destroy(obj);
      continue;
    }
    c->setQueue(this);
    c->setCash(cash.get());
    c->place(w, p, number_);
    c->faceForward();
    int size = sequence(queueSize_ - 1 - p);
    // p is served (queueSize - p)-th.
    const int t = (queueSize_ - p) % interval;
    if (t == 0 && lastGold < 0) lastGold = p;
    if (t == interval - 1) size *= 2;
    c->selectBody(t == 0, size);
    customers_.emplace_back(*c);
  }
  if (static_cast<int>(customers_.size()) != queueSize_) {
    // A template without a customer: no queue rather than a broken one.
    for (auto& c : customers_)
      if (Customer* cu = c.get()) scene().destroy(cu->gameObject());
    customers_.clear();
    initialized_ = false;
    return;
  }
  // Customers since the last gold one, counted so that the gold ones stay exactly every
  // interval-th: the first advance orders for the customer served queueSize-th.
  gold_ = lastGold >= 0 ? lastGold - 1 : queueSize_ - 1;
  advanced_ = queueSize_;
  if (Customer* front = current()) front->showUI();
}

void CustomerQueue::recycleNow() {
  number_ = floorNumber();
  for (auto& w : customers_)
    if (Customer* c = w.get()) c->recycle(number_);
  waiting_ = false;
}

void CustomerQueue::avance(bool isGold) {
  if (waiting_ || !initialized_) return;
  startRoutine(waitRoutine(isGold));
}

void CustomerQueue::advancedOne() {
  advanced_ += 1;
  if (advanced_ == queueSize_)
    if (Customer* served = customers_[static_cast<size_t>(previous_)].get()) served->setPoint(0);
}

plat::Routine CustomerQueue::waitRoutine(bool isGold) {
  waiting_ = true;
  while (advanced_ < queueSize_) co_await plat::NextFrame{};
  waiting_ = false;
  advanced_ = 0;
  gold_ += 1;
  const int size = sequence(cookieIndex_);
  if (Customer* prev = customers_[static_cast<size_t>(previous_)].get()) {
    if (gold_ >= goldInterval) {
      gold_ = 0;
      prev->selectBody(true, size);
    } else {
      prev->selectBody(false, gold_ + 1 == goldInterval ? size * 2 : size);
    }
  }
  cookieIndex_ += 1;
  plat::Weak<CustomerQueue> self(this);
  auto done = [self] {
    if (CustomerQueue* q = self.get()) q->advancedOne();
  };
  const int front = buying_;
  if (Customer* c = customers_[static_cast<size_t>(front)].get()) {
    c->advance(2, done);
    c->speak(kAdvanceMessage);
  } else {
    advancedOne();
  }
  const int next = front - 1 < 0 ? queueSize_ - 1 : front - 1;
  if (Customer* c = customers_[static_cast<size_t>(next)].get()) c->showUI();
  previous_ = front;
  buying_ = next;
  startRoutine(delayedAdvance());
  if (customerServed && playerSelling()) customerServed(isGold);
}

plat::Routine CustomerQueue::delayedAdvance() {
  int c = buying_;
  float delay = advanceDelay;
  plat::Weak<CustomerQueue> self(this);
  for (int i = 1; i < queueSize_; ++i) {
    if (c < 0) c = queueSize_ - 1;
    co_await plat::WaitSeconds{delay};
    delay *= 0.75f;
    if (Customer* cu = customers_[static_cast<size_t>(c)].get())
      cu->advance(1, [self] {
        if (CustomerQueue* q = self.get()) q->advancedOne();
      });
    else
      advancedOne();
    c -= 1;
  }
}

}  // namespace bakery
