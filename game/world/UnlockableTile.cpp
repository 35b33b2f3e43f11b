#include "game/world/UnlockableTile.h"

#include "game/records/UnlockableStatus.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/world/Bridge.h"
#include "game/world/IWorldAnalytics.h"
#include "game/world/PriceTag.h"
#include "game/world/Tile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

void UnlockableTile::onCreate() {
  tweens_ = &need<plat::Tweens>();
}

void UnlockableTile::initialize(float price, UnlockableStatus& status) {
  if (Tile* t = tile.get()) t->initialize();
  // The last coins of an earlier run were taken and saved, but the game closed before the unlock
  // finished (a floor waits for its product choice): finish it now instead of showing content
  // that was never unlocked.
  const UnlockableTile* p = parent.get();
  resuming_ = price > 0.0f && !status.unlocked && status.payed >= price && (!p || p->available());
  if (!resuming_) {
    Unlockable::initialize(price, status);
    return;
  }
  cost_ = price;
  status_ = &status;
  payed_ = price;
  unlocked_ = false;
  if (PriceTag* tag = priceTag.get()) tag->initialize(std::nullopt);
  showContent(false);
  if (Bridge* b = bridge.get()) b->show(false);
  unlock();
}

bool UnlockableTile::available() const {
  if (!Unlockable::available()) return false;
  const UnlockableTile* p = parent.get();
  return !p || p->available();
}

void UnlockableTile::activate() {
  if (cost_ > 0.0f)
    if (Bridge* b = bridge.get()) b->show(true);
}

bool UnlockableTile::canActivate() {
  if (Bridge* b = bridge.get()) b->show(false);
  const UnlockableTile* p = parent.get();
  return !p || p->debt() == 0.0f;
}

void UnlockableTile::pay(float amount) {
  Unlockable::pay(amount);
  // Saved also when this payment completes the price: the coins are already gone.
  saveRecord();
}

void UnlockableTile::unlock() {
  if (unlocked_) return;
  Unlockable::unlock();
  resuming_ = false;
  if (parent.get() && analytics)
    analytics->shopUnlocked(number, eventDesciption, gameStatus ? gameStatus->coins() : 0.0f,
                            cost_);
  saveRecord();
  plat::GameObject* c = content.get();
  plat::Tweens* tweens = tweens_;
  auto finish = [self = plat::Weak<UnlockableTile>(this)] {
    UnlockableTile* t = self.get();
    if (!t) return;
    if (Bridge* b = t->bridge.get()) b->build();
    if (t->particles) t->particles();
  };
  if (c) {
    c->setActive(true);
    glm::vec3 pos = c->transform().localPosition();
    if (tweens) {
      c->transform().setLocalPosition({pos.x, kRevealDepth, pos.z});
      tweens->localY(*c, 0.0f, kRevealSeconds).ease(plat::Ease::OutBack).onComplete(finish);
    } else {
      c->transform().setLocalPosition({pos.x, 0.0f, pos.z});
      finish();
    }
  } else {
    finish();
  }
  if (tilePurchased) tilePurchased();
}

void UnlockableTile::saveRecord() {
  if (database && status_) database->saveWith(storage, fileName(), number, *status_);
}

}  // namespace bakery
