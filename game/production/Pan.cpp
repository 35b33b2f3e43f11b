#include "game/production/Pan.h"

#include <algorithm>

#include "game/core/Utility.h"
#include "game/debug/Log.h"
#include "game/production/Collectible.h"
#include "game/production/Cookie.h"
#include "game/production/ICarrier.h"
#include "game/production/Oven.h"
#include "game/production/PanSO.h"
#include "game/records/BakeryTileStatus.h"
#include "game/tick/Movers.h"
#include "game/units/Unit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void Pan::onCreate() {
  movers_ = &need<Movers>();
  random_ = &need<plat::Random>();
  if (param) {
    rows_ = std::max(1, param->rows);
    columns_ = std::max(1, param->columns);
  }
  spaces_ = rows_ * columns_;
  occupied_.assign(static_cast<size_t>(spaces_), false);
}

void Pan::onDestroy() {
  setTicking(false);
}

float Pan::entrance() const {
  return param ? param->dimentionZ() : 0.0f;
}

float Pan::destination() const {
  return param ? -param->deliverDistance : 0.0f;
}

plat::Random& Pan::random() {
  return *random_;
}

bool Pan::gemsUnlocked() const {
  const Oven* o = oven.get();
  const BakeryTileStatus* s = o ? o->status() : nullptr;
  return s && s->gemsUnlocked;
}

bool Pan::goldUnlocked() const {
  const Oven* o = oven.get();
  const BakeryTileStatus* s = o ? o->status() : nullptr;
  return s && s->goldUnlocked;
}

void Pan::setTicking(bool on) {
  if (on == ticking_) return;
  ticking_ = on;
  Movers* m = movers_;
  if (!m) return;  // never created
  if (on)
    m->registerMover(*this);
  else
    m->unregisterMover(*this);
}

glm::vec3 Pan::slotPosition(int slot, float diameter) const {
  const int row = slot / columns_;
  const int column = slot % columns_;
  return {(static_cast<float>(column) - 0.5f * static_cast<float>(columns_ - 1)) * diameter, 0.0f,
          (0.5f * static_cast<float>(rows_ - 1) - static_cast<float>(row)) * diameter};
}

std::vector<Cookie*> Pan::cookieList() const {
  std::vector<Cookie*> out;
  for (const auto& w : cookieList_)
    if (Cookie* c = w.get()) out.push_back(c);
  return out;
}

void Pan::initialize(const plat::Template& imprintTemplate, Pool<Dropable>* gemPool,
                     Pool<GemConfetii>* confetiiPool, int num, float yang) {
  // The old marks go with their pool; only clearing it would leave them behind for good.
  if (imprints_) {
    imprints_->dispose();
    imprints_.reset();
  }
  if (!baked_) bake();
  number_ = num;
  if (imprintTemplate.valid())
    imprints_.emplace(scene(), "imprints", imprintTemplate, &transform());
  gems_ = gemPool;
  confetii_ = confetiiPool;
  if (plat::Collider* c = panCollider.get()) c->setEnabled(false);
  occupied_.assign(static_cast<size_t>(spaces_), false);
  yAngle_ = yang;
}

void Pan::fill(Pool<PoolItem>& pool, int bgood, float gemChance, float diameter, float pz, float py,
               const plat::Color& color, int val, bool bkd, bool goldPan) {
  diameter_ = diameter;
  transform().setLocalPosition({0.0f, py, pz});
  height_ = py;
  cookies_ = spaces_;
  cookieList_.clear();
  for (int slot = 0; slot < spaces_; ++slot) {
    occupied_[static_cast<size_t>(slot)] = true;
    addCookie(pool, bgood, gemChance, val, slotPosition(slot, diameter), slot, bkd, goldPan);
  }
  tint(color);
  clearImprints();
  scaleTime_ = 0.0f;
  baked_ = bkd;
  // An old batch still baking must not grow the new one.
  setTicking(!bkd);
}

void Pan::fill(Pool<PoolItem>& pool, int bgood, const std::vector<bool>& occupation,
               float gemChance, float diameter, float pz, float py, const plat::Color& color,
               int val) {
  diameter_ = diameter;
  transform().setLocalPosition({0.0f, py, pz});
  height_ = py;
  if (plat::Collider* c = panCollider.get()) c->setEnabled(true);
  if (plat::Collider* j = jumpTrigger.get()) j->setEnabled(false);
  clearImprints();
  // A saved pan of another size: slots it does not name are free, extra entries are ignored.
  occupied_.assign(static_cast<size_t>(spaces_), false);
  std::copy_n(occupation.begin(), std::min(occupation.size(), occupied_.size()), occupied_.begin());
  cookies_ = 0;
  cookieList_.clear();
  for (int slot = 0; slot < spaces_; ++slot) {
    const glm::vec3 pos = slotPosition(slot, diameter);
    if (occupied_[static_cast<size_t>(slot)]) {
      addCookie(pool, bgood, gemChance, val, pos, slot, true, false);
      if (!cookieList_.empty())
        if (Cookie* c = cookieList_.back().get()) c->enablePhysics();
      ++cookies_;
    } else if (imprints_) {
      imprints_->retrieve().setPosition(imprintParent(), pos, yAngle_);
    }
  }
  tint(color);
  baked_ = true;
}

void Pan::addCookie(Pool<PoolItem>& pool, int bgood, float gemChance, int val, const glm::vec3& pos,
                    int ix, bool bkd, bool goldPan) {
  auto* cookie = dynamic_cast<Cookie*>(&pool.retrieve());
  if (!cookie) {
    Log::reportIn(scene(), "pan on '" + gameObject().name() + "': the product pool '" +
                               pool.name() + "' does not make goods");
    return;
  }
  cookie->param = PanSlot{ix};
  cookie->tileNumber = number_;
  cookie->bakedGood = bgood;
  if (gemsUnlocked() && gemChance > random().value()) {
    plat::Weak<Pan> self(this);
    cookie->typeProcessComplete = [self](Dropable& item) {
      if (Pan* p = self.get()) p->spawnGem(item);
    };
  } else {
    cookie->typeProcessComplete = nullptr;
  }
  plat::GameObject* box = cookieContainer.get();
  cookie->setPosition(box ? &box->transform() : &transform(), pos, this, val,
                      bkd ? 1.0f : spawnScale);
  cookie->spawnRotation();
  cookie->freezeAll();
  bool gold = false;
  if (goldPan)
    gold = true;
  else if (goldUnlocked())
    gold = random().value() <= goldProbability;
  cookie->makeItGold(gold, goldMultiplier, bkd);
  cookieList_.emplace_back(cookie);
}

void Pan::spawnGem(Dropable& item) {
  const glm::vec3 at = item.transform().position();
  if (confetii_) confetii_->retrieve().play(at);
  if (gems_) {
    Dropable& gem = gems_->retrieve();
    gem.setWorldPosition(at);
    gem.popIn();
  }
}

void Pan::move(float deltaTime) {
  scaleTime_ += deltaTime;
  const bool done = scaleTime_ >= bakeTime;
  if (done) scaleTime_ = bakeTime;
  grow(bakeTime > 0.0f ? Utility::easeInOutQuad(scaleTime_ / bakeTime) : 1.0f);
  if (!done) return;
  baked_ = true;
  for (Cookie* c : cookieList()) c->baked();
  setTicking(false);
}

void Pan::grow(float k) {
  const float size = spawnScale + (1.0f - spawnScale) * k;
  for (Cookie* c : cookieList()) c->setNormalSize(size);
}

void Pan::bake() {
  grow(1.0f);
  scaleTime_ = bakeTime;
  baked_ = true;
  for (Cookie* c : cookieList()) c->baked();
  setTicking(false);
}

void Pan::prepareForDeliver() {
  if (plat::Collider* c = panCollider.get()) c->setEnabled(true);
  if (plat::Collider* j = jumpTrigger.get()) j->setEnabled(true);
  if (!baked_) bake();
}

void Pan::prepareForCollect() {
  for (Cookie* c : cookieList()) c->enableCollider();
  if (plat::Collider* j = jumpTrigger.get()) j->setEnabled(false);
}

void Pan::enter(float advance) {
  transform().setLocalPosition({0.0f, height_, entrance() * (1.0f - advance)});
}

void Pan::deliver(float advance) {
  transform().setLocalPosition({0.0f, height_, destination() * advance});
}

void Pan::lift(float y) {
  height_ = y;
  glm::vec3 p = transform().localPosition();
  p.y = y;
  transform().setLocalPosition(p);
}

void Pan::hide() {
  transform().setLocalPosition(hidePosition);
  if (plat::Collider* c = panCollider.get()) c->setEnabled(false);
  if (plat::Collider* j = jumpTrigger.get()) j->setEnabled(false);
  clearImprints();
  for (auto& w : renderers)
    if (plat::Renderable* r = w.get()) r->setEnabled(false);
}

void Pan::show() {
  for (auto& w : renderers)
    if (plat::Renderable* r = w.get()) r->setEnabled(true);
}

void Pan::forceGold() {
  const std::vector<Cookie*> goods = cookieList();
  if (goods.empty()) return;
  Cookie* c = goods[static_cast<size_t>(random().range(0, static_cast<int>(goods.size())))];
  c->makeItGold(true, goldMultiplier, false);
}

void Pan::imprint(const glm::vec3& pos, int ix) {
  // A slot is emptied once: a second report of it must not count another good.
  if (ix < 0 || ix >= spaces_ || !occupied_[static_cast<size_t>(ix)]) return;
  occupied_[static_cast<size_t>(ix)] = false;
  if (imprints_) imprints_->retrieve().setPosition(imprintParent(), pos, yAngle_);
  --cookies_;
  plat::GameObject* box = cookieContainer.get();
  if (cookies_ <= 0 || (box && box->transform().childCount() == 0))
    if (Oven* o = oven.get()) o->activate();
}

plat::Transform* Pan::imprintParent() {
  plat::GameObject* c = imprintContainer.get();
  return c ? &c->transform() : &transform();
}

void Pan::clearImprints() {
  if (imprints_) imprints_->clear();
}

void Pan::tint(const plat::Color& color) {
  if (plat::MeshRenderer* r = renderer.get()) r->setColor(color);
}

void Pan::onCollisionEnter(plat::Collision& contact) {
  if (!playerTouched) return;
  const plat::GameObject& other = contact.gameObject();
  const auto* c = other.getComponent<ICarrier>();
  const auto* u = other.getComponent<Unit>();
  if ((c && c->isPlayer()) || (u && u->isPlayer())) playerTouched(number_);
}

}  // namespace bakery
