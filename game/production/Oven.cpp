#include "game/production/Oven.h"

#include <algorithm>

#include "game/core/Utility.h"
#include "game/debug/Log.h"
#include "game/production/Cookie.h"
#include "game/production/Pan.h"
#include "game/production/PanStack.h"
#include "game/records/BakeryTileStatus.h"
#include "game/services/SoundEffectSO.h"
#include "game/tick/Movers.h"
#include "game/ui/ValueInfo.h"
#include "game/world/BakeryTile.h"
#include "game/world/BakeryWorld.h"
#include "game/world/OvenProductSO.h"
#include "game/world/ProductListSO.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"
#include "game/world/WorldTileProfileSO.h"
#include "platform/base/Format.h"
#include "platform/base/Vectors.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void Oven::onCreate() {
  movers_ = &need<Movers>();
  random_ = &need<plat::Random>();
  fireDirection_ = 1.0f;
  knobRotationFrom_.assign(knobs.size(), glm::vec3(0.0f));
  knobRotationTo_.assign(knobs.size(), glm::vec3(0.0f));
  iniRecycle_ = -1;
  if (!tile) tile.reset(gameObject().getComponentInParent<BakeryTile>());
}

void Oven::onEnable() {
  movers_->registerMover(*this);
  if (BakeryTile* t = tile.get()) {
    registeredTile_.reset(t);
    t->registerActivator(*this);
    t->registerRecycler(*this);
  }
}

void Oven::onDisable() {
  movers_->unregisterMover(*this);
  if (BakeryTile* t = registeredTile_.get()) {
    t->unregisterRecycler(*this);
    t->unregisterActivator(*this);
  }
  registeredTile_.reset();
}

int Oven::number() const {
  const BakeryTile* t = tile.get();
  return t ? t->number : 0;
}

plat::Random& Oven::random() {
  return *random_;
}

Pool<PoolItem>* Oven::cookiePool(int product) const {
  if (links.cookiePool) return links.cookiePool(product);
  const BakeryTile* t = tile.get();
  BakeryWorld* w = t ? t->world.get() : nullptr;
  return w ? w->cookiePool(product) : nullptr;
}

bool Oven::playerHere() const {
  return playerTile && tile && playerTile->value.get() == tile.get();
}

plat::Color Oven::panColor(int n) const {
  if (!profile_) return plat::Color::white();
  return n % 2 != 0 ? profile_->evenItems : profile_->oddItems;
}

glm::vec3 Oven::destination() const {
  const plat::GameObject* p = onboardingPoint.get();
  return p ? p->transform().position() : transform().position();
}

const plat::Template* Oven::imprintTemplate() const {
  return product_ ? &product_->imprintTemplate : nullptr;
}

void Oven::setLight(const std::shared_ptr<plat::Material>& m) {
  if (!m) return;
  if (plat::MeshRenderer* r = ovenLight.get()) r->setSharedMaterial(m);
}

void Oven::showDone(bool on) {
  if (plat::GameObject* d = doneMessage.get()) d->setActive(on);
  if (plat::GameObject* f = fireIcon.get()) f->setActive(!on);
}

float Oven::preparePans() {
  BakeryTile* t = tile.get();
  status_ = t ? t->record() : nullptr;
  if (!status_ || !productList || productList->count() == 0) {
    Log::reportIn(scene(), "oven on '" + gameObject().name() + "' has no floor record or products");
    return 0.0f;
  }
  bakedGood_ = status_->bakedGood;
  product_ = productList->at(bakedGood_);
  if (!product_) {
    // A saved product index beyond the catalogue: bake the first product rather than nothing.
    Log::reportIn(scene(), plat::format("floor {0} bakes product {1}, which the catalogue lacks; "
                                        "it bakes product 0 instead",
                                        number(), bakedGood_));
    bakedGood_ = 0;
    product_ = productList->at(0);
  }
  cookies_ = cookiePool(bakedGood_);
  if (cookies_) {
    // The product's own sizes, read from one of its goods.
    PoolItem& probe = cookies_->retrieve();
    if (auto* c = dynamic_cast<Cookie*>(&probe)) {
      dropScale_ = c->dropScale;
      yAngle_ = c->spawnYAngle;
    }
    probe.discard();
  }
  diameter_ = product_->diameter;
  value_ = number() + 1;
  if (links.productNameText)
    links.productNameText(plat::format(productNameFormat, value_, product_->productName));

  currentPan_ = 0;
  lastPan_ = 2;
  deliverPan_ = pans[0];
  bakingPan_ = pans[1];
  waitingPan_ = pans[2];

  deliverHeight_ = static_cast<float>(status_->pans + 1) * kPanHeight;
  if (plat::GameObject* c = ovenContainer.get())
    c->transform().setLocalPosition({0.0f, kPanHeight, 0.0f});
  if (links.donePanText) links.donePanText(plat::format(donePanFormat, status_->pans));

  if (links.displayYaw) links.displayYaw(yAngle_);
  showDone(false);

  for (auto& w : pans)
    if (Pan* p = w.get())
      p->initialize(product_->imprintTemplate, gemPool(), confetii_ ? &*confetii_ : nullptr,
                    number(), yAngle_);

  if (links.enableCashier) links.enableCashier(status_->cashierUnlocked, number());
  if (links.signProgress) links.signProgress(status_->pans + 1);

  const float gemChance = gemProbability ? gemProbability->value : 0.0f;
  if (Pan* b = bakingPan_.get(); b && cookies_)
    b->fill(*cookies_, bakedGood_, gemChance, diameter_, 0.0f, kPanHeight, panColor(status_->pans),
            value_, false, false);

  if (Pan* w = waitingPan_.get()) w->hide();
  if (Pan* d = deliverPan_.get()) d->show();
  if (Pan* b = bakingPan_.get()) b->show();
  if (PanStack* s = panStack.get()) s->setHeight(deliverHeight_ - kPanHeight);
  Pan* first = pans[0].get();
  return first ? first->destination() : 0.0f;
}

void Oven::prepareDeliverPan(float z) {
  Pan* d = deliverPan_.get();
  if (!d || !cookies_ || !status_) return;
  d->fill(*cookies_, bakedGood_, gemProbability ? gemProbability->value : 0.0f, diameter_, z,
          kPanHeight, panColor(status_->pans + 1), value_, true, false);
  d->prepareForDeliver();
  d->prepareForCollect();
}

void Oven::initialize() {
  if (initialized_) {
    recycleNow();
    iniRecycle_ = number();
    return;
  }
  // Three pans turn: one out, one baking, one waiting.
  if (pans.size() < 3 || std::any_of(pans.begin(), pans.end(), [](auto& p) { return !p; })) {
    Log::reportIn(scene(), "oven on '" + gameObject().name() + "' needs three pans");
    return;
  }
  initialized_ = true;
  gems_.emplace(scene(), "gems", gemTemplate, &transform());
  confetii_.emplace(scene(), "confetii", confetiiTemplate, &transform());
  panCount_ = static_cast<int>(pans.size());
  if (BakeryTile* t = tile.get()) profile_ = t->profile();
  prepareDeliverPan(preparePans());
  if (uiOn_) initializeInfoSign();
}

void Oven::recycle() {
  if (!initialized_) return;
  if (iniRecycle_ != number()) recycleNow();
  iniRecycle_ = -1;
}

void Oven::recycleNow() {
  active_ = false;
  stacking_ = false;
  if (BakeryTile* t = tile.get()) profile_ = t->profile();
  if (cookies_)
    cookies_->enumerate([](PoolItem& item) {
      if (auto* c = dynamic_cast<Collectible*>(&item))
        if (c->gameObject().activeSelf()) c->discardIfNotPlayerOwned();
    });
  if (gems_) gems_->clear();
  if (confetii_) confetii_->clear();
  const float z = preparePans();
  if (!status_) return;
  goldenPanProgress_ = status_->goldenPanProgress;
  initializeInfoSign();
  const auto& saved = status_->panCookies;
  Pan* d = deliverPan_.get();
  if (d && cookies_ && std::find(saved.begin(), saved.end(), true) != saved.end())
    d->fill(*cookies_, bakedGood_, saved, gemProbability ? gemProbability->value : 0.0f, diameter_,
            z, kPanHeight, panColor(status_->pans + 1), value_);
  else
    prepareDeliverPan(z);
}

void Oven::saveStatus() {
  if (!status_) return;
  if (Pan* d = deliverPan_.get()) status_->panCookies = d->occupation();
  status_->goldenPanProgress = goldenPanProgress_;
}

void Oven::activate() {
  if (active_ || stacking_ || !initialized_ || !status_) return;
  if (links.panCleared) links.panCleared(1);
  currentPan_ = (currentPan_ + 1) % panCount_;
  lastPan_ = (lastPan_ + 1) % panCount_;
  const bool here = playerHere();
  if (here && ovenFinished) ovenFinished->play();
  sTime_ = 0.0f;
  active_ = stacking_ = true;
  deliverHeight_ += kPanHeight;
  dTime_ = 0.0f;

  if (Pan* w = waitingPan_.get()) w->show();
  previousPan_ = deliverPan_;
  deliverPan_ = bakingPan_;
  bakingPan_ = waitingPan_;
  waitingPan_ = pans[static_cast<size_t>(lastPan_)];

  if (Pan* d = deliverPan_.get()) d->prepareForDeliver();

  // Only pans the player stands by to see count towards the golden one.
  const plat::Transform* player = playerTrans ? playerTrans->value() : nullptr;
  if (here && status_->goldUnlocked && player && player->position().y >= kPanHeight) {
    if (++goldenPanProgress_ >= goldenPanInterval) {
      goldenPanProgress_ = 0;
      isGold_ = true;
    }
  }
  if (Pan* b = bakingPan_.get(); b && cookies_)
    b->fill(*cookies_, bakedGood_, gemProbability ? gemProbability->value : 0.0f, diameter_,
            b->entrance(), kPanHeight, panColor(status_->pans + 1), value_, false, isGold_);
  isGold_ = false;

  checkUnlocks();

  showDone(true);
  if (links.donePanText) links.donePanText(plat::format(donePanFormat, status_->pans + 1));

  plat::Random& rnd = random();
  for (size_t i = 0; i < knobs.size(); ++i) {
    const plat::GameObject* k = knobs[i].get();
    const glm::vec3 from = k ? k->transform().localEulerAngles() : glm::vec3(0.0f);
    const float s = rnd.value() < 0.5f ? -1.0f : 1.0f;
    const float r = rnd.range(knobMinRotation, knobMaxRotation);
    knobRotationFrom_[i] = from;
    knobRotationTo_[i] = {from.x, from.y, from.z + s * r};
  }
  setLight(lightGreen);
}

void Oven::move(float deltaTime) {
  if (!initialized_) return;
  if (stacking_) {
    sTime_ += deltaTime;
    if (sTime_ >= kStackTime) {
      sTime_ = kStackTime;
      stacking_ = false;
    }
    if (Pan* p = previousPan_.get())
      p->lift(plat::math::lerp(kPanHeight, 0.0f, Utility::easeInOutQuad(sTime_ / kStackTime)));
  }
  if (!active_) {
    fireTime_ += fireDirection_ * deltaTime;
    if (fireTime_ >= fireFlashInterval) {
      fireTime_ = fireFlashInterval;
      fireDirection_ = -1.0f;
    } else if (fireTime_ <= 0.0f) {
      fireTime_ = -fireTime_;
      fireDirection_ = 1.0f;
    }
    if (links.flameColor && fireFlashInterval > 0.0f)
      links.flameColor(plat::Color::lerp(fireColorLow, fireColorHi,
                                         Utility::easeInOutQuad(fireTime_ / fireFlashInterval)));
    return;
  }
  dTime_ += deltaTime;
  if (dTime_ > kDeliverTime) {
    if (status_) status_->pans += 1;
    dTime_ = kDeliverTime;
    active_ = false;
    checkUnlocks();
    if (Pan* d = deliverPan_.get()) d->prepareForCollect();
    if (Pan* p = previousPan_.get()) p->hide();
    if (PanStack* s = panStack.get()) s->setHeight(deliverHeight_ - kPanHeight);
    showDone(false);
    setLight(lightRed);
  }
  const float a = Utility::easeOutQuad(dTime_ / kDeliverTime);
  if (Pan* d = deliverPan_.get()) d->deliver(a);
  if (Pan* b = bakingPan_.get()) b->enter(a);
  for (size_t i = 0; i < knobs.size(); ++i)
    if (plat::GameObject* k = knobs[i].get())
      k->transform().setLocalEulerAngles(
          plat::math::lerp(knobRotationFrom_[i], knobRotationTo_[i], a));
}

void Oven::checkUnlocks() {
  if (!status_) return;
  BakeryTileStatus& s = *status_;
  const int num = number();
  if (progressSteps) {
    // Each acts once, on the call that turns its flag on.
    const bool gold = s.goldUnlocked;
    if (progressSteps->isUnlocked(s.goldUnlocked, ProgressStepListSO::kGoldenPans, s.pans, num) &&
        !gold)
      if (Pan* b = bakingPan_.get()) b->forceGold();
    const bool cashier = s.cashierUnlocked;
    if (progressSteps->isUnlocked(s.cashierUnlocked, ProgressStepListSO::kCashier, s.pans, num) &&
        !cashier) {
      if (links.enableCashier) links.enableCashier(true, num);
      if (links.ghostOffice) links.ghostOffice();
    }
    const bool office = s.officeUnlocked;
    if (progressSteps->isUnlocked(s.officeUnlocked, ProgressStepListSO::kOffice, s.pans, num) &&
        !office && links.unlockOffice)
      links.unlockOffice();
    const bool portal = s.portalUnlocked;
    if (progressSteps->isUnlocked(s.portalUnlocked, ProgressStepListSO::kPortal, s.pans, num) &&
        !portal && links.unlockPortal)
      links.unlockPortal();
  }
  if (!s.cookieMonsterUnlocked && unlockCookieMonsterLevel &&
      unlockCookieMonsterLevel->value <= static_cast<float>(s.pans)) {
    s.cookieMonsterUnlocked = true;
    if (links.unlockCookieMonster) links.unlockCookieMonster();
  }
  if (playerHere() && progress) progress->rise(static_cast<float>(s.pans));
  if (links.signProgress) links.signProgress(s.pans + 1);
  if (links.officeRemaining)
    links.officeRemaining(links.signRemaining ? links.signRemaining(s.pans + 1) : 0);
  if (BakeryTile* t = tile.get()) t->save();
}

void Oven::becameActive() {
  if (tileNameFormat && product_) tileNameFormat->value = product_->tileNameFormat;
  if (workAreaHeight) workAreaHeight->value = deliverHeight_;
  if (tileChanged) tileChanged->rise();
  if (jobUpdate) jobUpdate->rise();
  checkUnlocks();
  startRoutine(showProgress());
}

plat::Routine Oven::showProgress() {
  co_await plat::NextFrame{};
  if (progress && status_) progress->rise(static_cast<float>(status_->pans));
}

void Oven::initializeInfoSign() {
  if (!status_) return;
  if (links.signProgress) links.signProgress(status_->pans + 1);
  if (!profile_ || !product_) return;
  for (auto& w : valInfo)
    if (ValueInfo* v = w.get())
      v->initialize(profile_->progressBar, std::to_string(number() + 1), product_->infoTemplate);
}

void Oven::uiCameraReady() {
  uiOn_ = true;
  if (initialized_) initializeInfoSign();
}

std::vector<Cookie*> Oven::getCookies(int count) {
  std::vector<Cookie*> out;
  if (!cookies_) return out;
  for (int i = 0; i < count; ++i)
    if (auto* c = dynamic_cast<Cookie*>(&cookies_->retrieve())) {
      c->value = value_;
      out.push_back(c);
    }
  return out;
}

void Oven::debugAdvanceLevels(int lvls) {
  if (!status_) return;
  status_->pans += lvls;
  deliverHeight_ += static_cast<float>(lvls) * kPanHeight;
  if (PanStack* s = panStack.get()) s->setHeight(deliverHeight_ - kPanHeight);
  checkUnlocks();
}

}  // namespace bakery
