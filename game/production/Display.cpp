#include "game/production/Display.h"

#include <algorithm>
#include <cmath>

#include "game/core/Utility.h"
#include "game/production/Cash.h"
#include "game/production/Cashier.h"
#include "game/production/CollectibleDrop.h"
#include "game/production/Collector.h"
#include "game/production/Cookie.h"
#include "game/production/Customer.h"
#include "game/production/CustomerQueue.h"
#include "game/production/DisplayItemParams.h"
#include "game/production/DisplayVisitor.h"
#include "game/production/DropParams.h"
#include "game/production/ICarrier.h"
#include "game/production/JarPlan.h"
#include "game/production/Oven.h"
#include "game/records/BakeryTileStatus.h"
#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/units/CameraFrustumSO.h"
#include "game/world/BakeryTile.h"
#include "game/world/OvenProductSO.h"
#include "platform/base/Ease.h"
#include "platform/render/Renderable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

Display::Display() = default;
Display::~Display() = default;

namespace {
constexpr const char* kResume = "Resume";
}

void Display::onCreate() {
  movers_ = &need<Movers>();
  tweens_ = &need<plat::Tweens>();
  iniRecycle_ = -1;
}

void Display::onStart() {
  // Before the first tick, not at creation: the builder wires the hint and the floor after.
  if (gameStatus && gameStatus->hideDisplayMessage() && floorNumber() == 0)
    if (plat::GameObject* s = signal.get()) s->setActive(false);
}

void Display::onEnable() {
  if (BakeryTile* t = tile.get()) {
    registeredTile_.reset(t);
    t->registerRecycler(*this);
    t->setDisplayHint(this);
  }
}

void Display::onDisable() {
  if (BakeryTile* t = registeredTile_.get()) {
    t->unregisterRecycler(*this);
    if (t->displayHint() == this) t->setDisplayHint(nullptr);
  }
  registeredTile_.reset();
  registerPulse(false);
  keepSelling_ = false;
  sellJar_ = -1;
}

int Display::floorNumber() const {
  const BakeryTile* t = tile.get();
  return t ? t->number : 0;
}

plat::Transform& Display::dropTransform() const {
  plat::GameObject* d = dropPoint.get();
  return d ? d->transform() : transform();
}

bool Display::onScreen() const {
  const plat::Renderable* r = renderer.get();
  return !frustum || !r || frustum->intersects(r->bounds());
}

void Display::paint(const plat::Color& c) {
  if (panelColor) panelColor(c);
}

void Display::registerPulse(bool on) {
  if (on == pulseRegistered_) return;
  Movers* m = movers_;
  if (!m) return;  // never created
  if (on)
    m->registerMover(*this);
  else
    m->unregisterMover(*this);
  pulseRegistered_ = on;
}

glm::vec3 Display::jarBottom(int p) const {
  const int cols = std::max(1, displayColumns);
  const int c = p % cols;
  const int r = p / cols;
  const float d = diameter_;
  return dropTransform().position() - right_ * (static_cast<float>(c) * d) -
         forward_ * (static_cast<float>(displayRows - 1 - r) * d);
}

void Display::setUpGrid() {
  if (product) {
    diameter_ = product->displayDiameter;
    height_ = product->height;
  }
  const plat::Transform& t = dropTransform();
  up_ = t.up();
  forward_ = t.forward();
  right_ = t.right();
}

void Display::initialize() {
  if (initialized_) {
    recycleNow();
    iniRecycle_ = floorNumber();
    return;
  }
  initialized_ = true;
  setUpGrid();
  sellJar_ = -1;
  const int jars = std::max(1, displayRows) * std::max(1, displayColumns);
  maxStock_ = jars * std::max(1, maxLayers);
  jars_.assign(static_cast<size_t>(jars), {});
  buildImprints();
}

void Display::recycle() {
  if (iniRecycle_ != floorNumber()) recycleNow();
  iniRecycle_ = -1;
}

void Display::saveStatus() {
  if (BakeryTile* t = tile.get())
    if (BakeryTileStatus* r = t->record()) {
      r->maxStock = maxStock_;
      r->displayCookies = static_cast<int32_t>(cookies_);
    }
}

void Display::buildImprints() {
  if (imprints_) imprints_->dispose();
  imprints_.reset();
  Oven* o = oven.get();
  const plat::Template* tmpl = o ? o->imprintTemplate() : nullptr;
  if (!tmpl || !tmpl->valid()) return;
  imprints_.emplace(scene(), "imprints", *tmpl, &transform());
  for (int p = 0; p < jarCount(); ++p)
    imprints_->retrieve().setWorldPosition(&dropTransform(), jarBottom(p), o->dropScale(), yAngle_);
}

void Display::recycleNow() {
  keepSelling_ = false;
  pause_ = false;
  if (sale_) stopRoutine(sale_);
  sale_ = 0;
  sellJar_ = -1;
  setUpGrid();
  while (!dropped_.empty()) {
    CollectibleDrop* last = dropped_.back().get();
    last->cancel();
    if (!dropped_.empty() && dropped_.back().get() == last) dropped_.pop_back();
  }
  for (auto& j : jars_) {
    for (auto it = j.rbegin(); it != j.rend(); ++it)
      if (Dropable* d = it->get()) d->discard();
    j.clear();
  }
  buildImprints();
  BakeryTile* t = tile.get();
  const BakeryTileStatus* r = t ? t->record() : nullptr;
  cookies_ = r ? static_cast<float>(std::max(0, r->displayCookies)) : 0.0f;
  float share = 1.0f;
  if (cookies_ <= 0.0f) {
    roomOnArrival();
    paint(normalColor);
    stock_ = 0;
    return;
  }
  if (cookies_ >= static_cast<float>(maxStock_)) {
    stock_ = maxStock_;
    if (enableBeyondLimits) {
      share = cookies_ / static_cast<float>(maxStock_);
    } else {
      fullSign(true);
      startRoutine(hardGoIdle());
    }
  } else {
    stock_ = static_cast<int>(cookies_);
    roomOnArrival();
    paint(normalColor);
  }
  Oven* o = oven.get();
  std::vector<Cookie*> goods = o ? o->getCookies(stock_) : std::vector<Cookie*>{};
  stock_ = static_cast<int>(goods.size());
  for (size_t i = 0; i < goods.size(); ++i) {
    Cookie& g = *goods[i];
    const int jar = static_cast<int>(i % jars_.size());
    g.disablePhysics();
    g.setWorldPosition(&dropTransform(), jarBottom(jar) + up_ * (height_ * jarSize(jar)), true);
    g.scaleDrop();
    g.transform().setLocalEulerAngles({0.0f, g.spawnYAngle, 0.0f});
    g.param = DisplayItemParams{share, {}};
    jars_[static_cast<size_t>(jar)].emplace_back(g);
  }
}

plat::Routine Display::hardGoIdle() {
  co_await plat::NextFrame{};
  if (goIdle) goIdle(true);
}

void Display::fullSign(bool on) {
  if (on) {
    pulseTime_ = 0.0f;
    pulseDown_ = false;
    fullSignOn_ = true;
    if (panelText) panelText(kFullText);
    registerPulse(true);
    return;
  }
  fullSignOn_ = false;
  paint(normalColor);
  if (panelText) panelText(normalText);
  registerPulse(false);
}

void Display::roomOnArrival() {
  const bool wasFull = fullSignOn_;
  restoreNormalState();
  // Workers may have been sent to rest while the floor was out of view, or on the floor this
  // object showed before: with room here they work.
  if (!wasFull && goBackToWork) goBackToWork();
}

void Display::restoreNormalState() {
  if (!fullSignOn_) return;
  fullSign(false);
  if (goBackToWork) goBackToWork();
}

void Display::showSignal() {
  if (plat::GameObject* s = signal.get()) s->setActive(true);
}

void Display::worldMoved(float distance) {
  setUpGrid();
  for (auto& f : dropped_) f->worldMoved(distance);
}

void Display::move(float deltaTime) {
  pulseTime_ += deltaTime;
  if (pulseTime_ >= kPulseTime) {
    pulseTime_ = std::min(kPulseTime, pulseTime_ - kPulseTime);
    pulseDown_ = !pulseDown_;
  }
  const float e = plat::ease(plat::Ease::InOutQuad, pulseTime_ / kPulseTime);
  paint(pulseDown_ ? plat::Color::lerp(fullColor, normalColor, e)
                   : plat::Color::lerp(normalColor, fullColor, e));
}

void Display::onTriggerEnter(plat::Collider& other) {
  const DisplayVisitor v = DisplayVisitor::of(other);
  if (!v.unit) return;
  const bool player = v.unit->isPlayer();
  if (player && (!isFull() || enableBeyondLimits)) paint(playerColor);
  Collector* stack = v.stack;
  if (!stack || !initialized_) return;
  const int tag = floorNumber() + 1;
  const int n = stack->getDropableCount(tag);
  if (n <= 0) return;
  if (player && cookieDisplaySend) cookieDisplaySend->play();
  std::vector<int> counts(jars_.size());
  for (size_t j = 0; j < jars_.size(); ++j) counts[j] = static_cast<int>(jars_[j].size());
  const auto slots =
      JarPlan::plan(counts, n, keepSelling_, sellJar_, enableBeyondLimits ? maxLayers : 0);
  std::vector<DropParams> dp;
  dp.reserve(slots.size());
  for (const auto& s : slots)
    dp.push_back(
        {jarBottom(s.jar) + up_ * (height_ * static_cast<float>(s.height)), JarSlot{s.jar}});
  plat::Weak<Display> self(this);
  stack->drop(
      dp, &dropTransform(), 0, itemsPerSecond, deliveryTime, tag,
      [self](Dropable& item, bool effects) {
        if (Display* d = self.get()) d->deliver(item, effects);
      },
      [self](Collector& c) {
        if (Display* d = self.get()) d->finishedDeliver(c);
      });
  if (player && stack->collectedItems() > 0 && gameStatus) gameStatus->pulseHaptics();
}

void Display::onTriggerExit(plat::Collider& other) {
  const DisplayVisitor v = DisplayVisitor::of(other);
  if (!v.unit) return;
  if (v.unit->isPlayer()) {
    if (!(fullSignOn_ && !enableBeyondLimits)) paint(normalColor);
    if (cookieDisplaySend) cookieDisplaySend->cancel();
  }
  if (v.stack) {
    v.stack->stopDropping();
    v.unit->resume();
  }
}

void Display::deliver(Dropable& item, bool effects) {
  const auto* a = std::get_if<JarSlot>(&item.param);
  const int jar = a ? std::clamp(a->index, 0, std::max(0, jarCount() - 1)) : 0;
  cookies_ += 1.0f;
  const bool refused = jars_.empty() || (!enableBeyondLimits && fullSignOn_) ||
                       (enableBeyondLimits && jarSize(jar) >= maxLayers);
  if (refused) {
    // Still counted: the display holds more than it shows.
    item.param = std::monostate{};
    item.vanish();
    return;
  }
  const glm::vec3 target = jarBottom(jar) + up_ * (height_ * static_cast<float>(jarSize(jar)));
  if (item.transform().position() != target) item.transform().setPosition(target);
  if (!effects) item.transform().setLocalEulerAngles({0.0f, item.spawnYAngle, 0.0f});
  item.param = DisplayItemParams{};
  jars_[static_cast<size_t>(jar)].emplace_back(item);
  stock_ += 1;
  if (!enableBeyondLimits && stock_ >= maxStock_ && !fullSignOn_) {
    fullSign(true);
    if (goIdle) goIdle(false);
  }
  if (effects) Utility::flash(item.gameObject(), *tweens_, 0.0f, 0.2f);
}

void Display::finishedDeliver(Collector& /*collector*/) {
  cancelInvoke(kResume);
  invoke(kResume, kResumeTime, [this] { pause_ = false; });
  if (cookieDisplaySend) cookieDisplaySend->cancel();
}

void Display::sell(bool haptics) {
  if (sale_) stopRoutine(sale_);
  sale_ = startRoutine(sellCookies(haptics));
}

void Display::stopSelling() {
  keepSelling_ = false;
  if (sellSound) sellSound->cancel();
}

void Display::sold(Dropable& item, bool effects) {
  const auto* p = std::get_if<DisplayItemParams>(&item.param);
  Customer* c = p ? p->customer.get() : nullptr;
  if (c)
    c->cookieReceived(item, effects);
  else
    item.discard();
}

plat::Routine Display::sellCookies(bool haptics) {
  cancelInvoke(kResume);
  CustomerQueue* q0 = queue.get();
  plat::Weak<Customer> customer(q0 ? q0->current() : nullptr);
  int max = customer ? customer->cookiesNeeded() : 0;
  float backlog = 0.0f;
  bool sound = true;
  keepSelling_ = true;
  pause_ = false;
  sellJar_ = jarCount() - 1;
  const auto activateCashier = [this] {
    if (CustomerQueue* q = queue.get()) q->activateCashier();
  };
  while (true) {
    if (!keepSelling_) {
      sellJar_ = -1;
      sale_ = 0;
      co_return;
    }
    CustomerQueue* q = queue.get();
    if (stock_ == 0 || !q || q->wait() || pause_) {
      activateCashier();
      co_await plat::NextFrame{};
      continue;
    }
    if (max <= 0 || !customer) {
      customer.reset(q->current());
      max = customer ? customer->cookiesNeeded() : 0;
      sound = true;
      sellJar_ = jarCount() - 1;
    }
    Customer* cu = customer.get();
    if (!cu || max <= 0) {
      co_await plat::NextFrame{};
      continue;
    }
    const bool player = q->playerSelling();
    if (sound && player) {
      sound = false;
      if (sellSound) sellSound->play();
    }
    const Cash* ca = cash.get();
    const bool effects = onScreen() || (ca && ca->effects()) || cu->applyEffects();
    backlog += scene().time().deltaTime * itemsPerSecond;
    const int k = static_cast<int>(std::floor(backlog));
    if (k >= 1) {
      const int m = std::min({stock_, k, max});
      backlog -= static_cast<float>(m);
      const float share =
          enableBeyondLimits && stock_ > 0 ? cookies_ / static_cast<float>(stock_) : 1.0f;
      int handed = 0;
      for (int i = 0; i < m; ++i) {
        Dropable* good = nullptr;
        for (int tries = 0; tries <= jarCount() && !good; ++tries) {
          if (sellJar_ < 0 || sellJar_ >= jarCount()) sellJar_ = jarCount() - 1;
          auto& j = jars_[static_cast<size_t>(sellJar_)];
          while (!j.empty() && !j.back()) j.pop_back();
          if (j.empty()) {
            sellJar_ = sellJar_ == 0 ? jarCount() - 1 : sellJar_ - 1;
            continue;
          }
          good = j.back().get();
          j.pop_back();
        }
        if (!good) break;
        ++handed;
        good->param = DisplayItemParams{share, plat::Weak<Customer>(cu)};
        cu->waitForCookie();
        cookies_ = std::max(0.0f, cookies_ - share);
        stock_ -= 1;
        if (effects) {
          if (haptics && gameStatus) gameStatus->pulseHaptics();
          plat::Weak<Display> self(this);
          plat::GameObject* mouth = cu->mouth.get();
          const glm::vec3 to = mouth ? mouth->transform().position() : cu->transform().position();
          dropped_.push_back(std::make_unique<CollectibleDrop>(
              *movers_, *good, &transform(), to, deliveryTime,
              [self](Dropable& item, bool fx) {
                if (Display* d = self.get()) d->sold(item, fx);
              },
              [self](CollectibleDrop& drop) {
                if (Display* d = self.get())
                  std::erase_if(d->dropped_, [&](const auto& f) { return f.get() == &drop; });
              },
              dropScaleOverride));
        } else {
          sold(*good, false);
        }
      }
      if (handed < m) stock_ = 0;  // the jars were emptier than counted
      max -= handed;
      if (max <= 0 && player && sellSound) sellSound->cancel();
    }
    if (fullSignOn_ && stock_ < maxStock_ && !enableBeyondLimits) restoreNormalState();
    if (stock_ == 0) {
      if (sellSound) sellSound->cancel();
      sound = true;
      pause_ = true;
      if (!effects) activateCashier();
    }
    co_await plat::NextFrame{};
  }
}

}  // namespace bakery
