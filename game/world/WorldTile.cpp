#include "game/world/WorldTile.h"

#include <algorithm>

#include "game/records/WorldTileStatus.h"
#include "game/save/Database.h"
#include "game/units/WayManager.h"
#include "game/world/Bridge.h"
#include "game/world/IActivate.h"
#include "game/world/IRecycle.h"
#include "game/world/IWorldAnalytics.h"
#include "game/world/PriceFormulaSO.h"
#include "game/world/PriceTag.h"
#include "game/world/Tile.h"
#include "game/world/WorldSubtile.h"
#include "game/world/WorldTileProfileSO.h"
#include "platform/base/Format.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void WorldTile::initialize(const glm::vec3& pos, const WorldTileProfileSO& profile, float price,
                           WorldTileStatus& status, int num, bool first) {
  number = num;
  record_ = &status;
  profile_ = &profile;
  gameObject().setName(plat::format("WorldTile{0}", num + 1));
  transform().setLocalPosition(pos);

  // From the third floor on, a floor costs twice its formula price.
  UnlockableTile::initialize(num <= 1 ? price : 2.0f * price, status);

  repaint(profile.surfaceColor, profile.sideColor);

  if (first) {
    const Tile* t = tile.get();
    const float left = t ? t->leftBorder() : 0.0f;
    const float right = t ? t->rightBorder() : 0.0f;
    if (plat::GameObject* l = awakeTriggerLeft.get())
      l->transform().setLocalPosition({-kAwakeTriggerDistance - left, 0.0f, 0.0f});
    if (plat::GameObject* r = awakeTriggerRight.get())
      r->transform().setLocalPosition({right + kAwakeTriggerDistance, 0.0f, 0.0f});
    for (auto& p : particleSystems)
      if (plat::GameObject* o = p.get()) {
        glm::vec3 lp = o->transform().localPosition();
        o->transform().setLocalPosition({-left, lp.y, lp.z});
      }
    if (PriceTag* tag = priceTag.get()) tag->relocateX(-left);
    if (Bridge* b = bridge.get()) b->relocateX(-(t ? t->leftBridge() : 0.0f));
    children_ = static_cast<int>(subtiles.size());
    for (size_t i = 0; i < recyclers_.size(); ++i) recyclers_[i]->initialize();
    initialized_ = true;
  }

  if (const WayManager* ways = wayManager.get()) {
    status.wayWork = ways->workDistances();
    status.waySell = ways->sellDistances();
  }

  initializeChildren(num);
  surfaceNeutralColor = profile.surfaceColor;
  sideNeutralColor = profile.sideColor;
}

void WorldTile::initializeChildren(int num) {
  if (!profile_) return;
  for (auto& s : subtiles)
    if (WorldSubtile* sub = s.get())
      sub->initialize(*this, surfaceNeutralColor, sideNeutralColor, profile_->surfaceColor,
                      profile_->sideColor,
                      sub->priceFormula ? sub->priceFormula->getPrice(num) : 0.0f, num);
}

void WorldTile::repaint(const plat::Color& surface, const plat::Color& side) {
  for (auto& w : renderers)
    if (plat::MeshRenderer* r = w.get()) {
      r->replaceColor(surfaceNeutralColor, surface);
      r->replaceColor(sideNeutralColor, side);
    }
}

void WorldTile::initializeHidden() {
  if (plat::GameObject* c = content.get()) c->setActive(false);
  if (Bridge* b = bridge.get()) b->show(false);
  if (PriceTag* tag = priceTag.get()) tag->initialize(std::nullopt);
}

void WorldTile::moveTo(float px, float py, float pz) {
  transform().setLocalPosition({px, py, pz});
}

float WorldTile::x() const {
  return transform().position().x;
}

void WorldTile::saveStatus() {
  for (size_t i = 0; i < recyclers_.size(); ++i) recyclers_[i]->saveStatus();
  save();
}

void WorldTile::recycle() {
  for (size_t i = 0; i < recyclers_.size(); ++i) recyclers_[i]->recycle();
}

void WorldTile::save() {
  if (database && record_) database->saveWith(storage, kDataFileName, number, *record_);
}

void WorldTile::pay(float amount) {
  UnlockableTile::pay(amount);
}

void WorldTile::unlocked() {
  save();
  if (analytics) analytics->tileUnlocked(number, number + 1);
  if (worldTileUnlocked) worldTileUnlocked->rise(static_cast<float>(number));
}

bool WorldTile::isOnboardingComplete() const {
  for (auto& s : subtiles)
    if (WorldSubtile* sub = s.get())
      if (!sub->onboardingCompleted()) return false;
  return true;
}

int WorldTile::count(Database& db) {
  return db.count(kDataFileName);
}

void WorldTile::becameActive() {
  for (size_t i = 0; i < activators_.size(); ++i) activators_[i]->becameActive();
}

void WorldTile::becameInactive() {
  for (size_t i = 0; i < activators_.size(); ++i) activators_[i]->becameInactive();
}

void WorldTile::registerRecycler(IRecycle& r) {
  recyclers_.push_back(&r);
  if (initialized_) r.initialize();
}

void WorldTile::unregisterRecycler(IRecycle& r) {
  recyclers_.erase(std::remove(recyclers_.begin(), recyclers_.end(), &r), recyclers_.end());
}

void WorldTile::registerActivator(IActivate& a) {
  activators_.push_back(&a);
}

void WorldTile::unregisterActivator(IActivate& a) {
  activators_.erase(std::remove(activators_.begin(), activators_.end(), &a), activators_.end());
}

}  // namespace bakery
