#include "game/production/Customer.h"

#include <algorithm>
#include <string>

#include "game/core/Utility.h"
#include "game/debug/Log.h"
#include "game/production/Cash.h"
#include "game/production/Cookie.h"
#include "game/production/CustomerQueue.h"
#include "game/production/DisplayItemParams.h"
#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/units/CameraFrustumSO.h"
#include "platform/base/Format.h"
#include "platform/render/Renderable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

void Customer::setQueue(CustomerQueue* queue) {
  queue_.reset(queue);
}
void Customer::setCash(Cash* cash) {
  cash_.reset(cash);
}

void Customer::onCreate() {
  tweens_ = &need<plat::Tweens>();
  movers_ = &need<Movers>();
  walk_.speed = walkSpeed;
  if (badgeText) badgeText(plat::format(goldFormat, goldMultiplier));
  if (showBar) showBar(false);
}

void Customer::onDisable() {
  if (registered_)
    if (Movers* m = movers()) m->unregisterMover(*this);
  registered_ = false;
  walking_ = false;
  paying_ = false;
}

bool Customer::applyEffects() const {
  const plat::Renderable* r = renderer.get();
  return !frustum || !r || frustum->intersects(r->bounds());
}

void Customer::place(CustomerWay* way, int point, int num) {
  number_ = num;
  walk_.setWay(way);
  setPoint(point);
}

void Customer::setPoint(int ix) {
  walk_.setPoint(transform(), ix);
}

void Customer::advance(int turns, std::function<void()> notify) {
  turns_ = turns;
  ready_ = std::move(notify);
  walk_.speed = walkSpeed;
  walking_ = true;
  if (walkAnimation) walkAnimation(true);
  if (!registered_)
    if (Movers* m = movers()) {
      m->registerMover(*this);
      registered_ = true;
    }
}

void Customer::move(float deltaTime) {
  if (!walking_) return;
  if (walk_.step(transform(), deltaTime)) turnReached();
}

void Customer::turnReached() {
  turns_ -= 1;
  if (turns_ > 0) return;
  if (restoreMaterial_ && isGold_) dropGoldLook();
  stopWalking();
  // A copy: the call may start the next walk.
  auto notify = std::move(ready_);
  ready_ = nullptr;
  if (notify) notify();
  turnToFront();
}

void Customer::stopWalking() {
  walking_ = false;
  if (walkAnimation) walkAnimation(false);
  if (registered_)
    if (Movers* m = movers()) m->unregisterMover(*this);
  registered_ = false;
}

void Customer::turnToFront() {
  if (plat::Tweens* tw = tweens())
    tw->rotateY(gameObject(), 0.0f, kTurnTime);
  else
    faceForward();
}

void Customer::dropGoldLook() {
  isGold_ = false;
  if (look) look(false, fat_);
}

void Customer::speak(const std::string& message) {
  if (say && applyEffects()) say(message);
  // A gold customer loses its shine once it is out of the door.
  restoreMaterial_ = true;
}

void Customer::faceForward() {
  transform().setRotation(glm::quat(1, 0, 0, 0));
}

void Customer::recycle(int num) {
  if (barFill) barFill(0.0f);
  pendingCookies_ = 0;
  number_ = num;
  turnToFront();
  setPoint(walk_.wayPoint() - 1);
  // Goods still at its mouth belong to the old floor's pool.
  for (auto& w : items_)
    if (Dropable* d = w.get()) d->discard();
  items_.clear();
}

void Customer::showUI() {
  if (number_ == 0 && gameStatus && gameStatus->hideCustomerBar()) return;
  if (showBar) showBar(true);
  if (counterText) counterText(std::to_string(cookiesNeeded()));
  if (barColor) barColor(normalColor);
  if (barFill) barFill(0.0f);
  plat::GameObject* bar = progressBar.get();
  if (!bar) return;
  bar->transform().setLocalScale(0.0f);
  if (plat::Tweens* tw = tweens()) {
    tw->cancelAll(*bar);
    tw->scale(*bar, 1.0f, kBarTime).ease(plat::Ease::OutQuad);
  } else {
    bar->transform().setLocalScale(1.0f);
  }
}

void Customer::hideUI() {
  plat::GameObject* bar = progressBar.get();
  plat::Tweens* tw = tweens();
  if (!bar || !tw) {
    if (showBar) showBar(false);
    return;
  }
  plat::Weak<Customer> self(this);
  tw->cancelAll(*bar);
  tw->scale(*bar, 0.0f, kBarTime).ease(plat::Ease::InQuad).onComplete([self] {
    if (Customer* c = self.get())
      if (c->showBar) c->showBar(false);
  });
}

void Customer::waitForCookie() {
  pendingCookies_ += 1;
  if (pendingCookies_ >= cookiesNeeded_)
    if (CustomerQueue* q = queue_.get()) q->pause(true);
}

void Customer::cookieReceived(Dropable& item, bool effects) {
  if (number_ == 0 && gameStatus && gameStatus->hideCustomerBar()) {
    gameStatus->showCustomerBar();
    if (showBar) showBar(true);
  }
  if (plat::Tweens* tw = effects ? tweens() : nullptr)
    tw->scale(item.gameObject(), 0.0f, 0.1f);
  else
    item.scaleZero();
  items_.emplace_back(item);
  const int got = received();
  if (barFill) barFill(cookiesNeeded_ > 0 ? static_cast<float>(got) / cookiesNeeded_ : 1.0f);
  if (counterText) counterText(std::to_string(std::max(0, cookiesNeeded_ - got)));
  if (got < cookiesNeeded_) return;

  CustomerQueue* q = queue_.get();
  if (sendCash && q && q->playerSelling()) sendCash->play();
  if (counterText) counterText("");
  if (barColor) barColor(fullColor);
  if (effects)
    if (plat::Tweens* tw = tweens()) Utility::flash(gameObject(), *tw, 0.0f, 0.2f);
  hideUI();
  pendingCookies_ = 0;
  if (effects)
    startRoutine(sendCashRoutine());
  else
    payWithoutEffects();
}

int Customer::goldFactor(const Dropable& item, bool& gold) const {
  if (const auto* c = dynamic_cast<const Cookie*>(&item); c && c->isGold()) {
    gold = true;
    return c->goldMultiplier() * (isGold_ ? goldMultiplier : 1);
  }
  gold = isGold_;
  return isGold_ ? goldMultiplier : 1;
}

// How many goods a bought one stands for. Every sold good carries its sale; one without it was
// handed over by a path that forgot it, which is said out loud rather than paid as 1 unnoticed.
static float shareOf(const plat::Scene& scene, const Dropable& item) {
  if (const auto* p = std::get_if<DisplayItemParams>(&item.param)) return p->multiplier;
  Log::reportIn(scene, "customer: '" + item.gameObject().name() +
                           "' was bought without its sale; it pays as one good");
  return 1.0f;
}

void Customer::payWithoutEffects() {
  Cash* c = cash_.get();
  for (auto& w : items_) {
    Dropable* d = w.get();
    if (!d) continue;
    bool gold = false;
    const int factor = goldFactor(*d, gold);
    // Off screen the gold factors ride on the multiplier, so a gold sale pays the same anywhere.
    if (c) c->stackBill(d->value, shareOf(scene(), *d) * static_cast<float>(factor));
    d->discard();
  }
  items_.clear();
  if (CustomerQueue* q = queue_.get()) {
    q->pause(false);
    q->avance(isGold_);
  }
}

plat::Routine Customer::sendCashRoutine() {
  paying_ = true;
  float backlog = 0.0f;
  while (true) {
    if (items_.empty()) {
      paying_ = false;
      if (CustomerQueue* q = queue_.get()) {
        q->pause(false);
        q->avance(isGold_);
      }
      co_return;
    }
    backlog += scene().time().deltaTime * itemsPerSecond;
    const int k = static_cast<int>(backlog);
    backlog -= static_cast<float>(k);
    for (int i = 0; i < k && !items_.empty(); ++i) {
      Dropable* d = items_.back().get();
      items_.pop_back();
      if (!d) continue;
      bool gold = false;
      const int factor = goldFactor(*d, gold);
      if (Cash* c = cash_.get()) {
        plat::GameObject* w = wallet.get();
        c->receive(w ? w->transform().position() : transform().position(), this, d->value,
                   shareOf(scene(), *d), gold, factor);
      }
      d->discard();
    }
    co_await plat::NextFrame{};
  }
}

void Customer::selectBody(bool gold, int count) {
  cookiesNeeded_ = std::max(1, count);
  if (counterText) counterText(std::to_string(cookiesNeeded_));
  fat_ = cookiesNeeded_ > skinnyCookies;
  if (gold) {
    isGold_ = true;
    restoreMaterial_ = false;
  }
  if (look) look(isGold_, fat_);
}

}  // namespace bakery
