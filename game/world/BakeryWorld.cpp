#include "game/world/BakeryWorld.h"

#include "game/status/GameStatusSO.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/units/Player.h"
#include "game/world/BakeryTile.h"
#include "game/world/FloorOffice.h"
#include "game/world/IAwardManagement.h"
#include "game/world/IBigOrders.h"
#include "game/world/IDisplayHint.h"
#include "game/world/IWorldPopups.h"
#include "game/world/ProductListSO.h"
#include "game/world/ProductOffer.h"
#include "game/world/WorldConfigSO.h"
#include "game/world/WorldSignals.h"
#include "game/world/WorldVariables.h"
#include "platform/base/Format.h"
#include "platform/scene/Scene.h"

namespace bakery {

void BakeryWorld::initialize() {
  GameStatusSO* status = assets_.gameStatus;
  // 1. The HUD looks again at what it hides.
  if (assets_.jobsButtonBehavior) assets_.jobsButtonBehavior->value = HUDBehavior::RemainHidden;
  if (status && status->hideGemCounter()) {
    for (HUDBehaviorSO* b : {assets_.gemCounterBehavior, assets_.petButtonBehavior})
      if (b) b->value = HUDBehavior::RemainHidden;
    if (assets_.signals) {
      assets_.signals->popupActive.rise(true);
      assets_.signals->popupActive.rise(false);
    }
  }
  // 2.
  makePools();
  // 3.
  World::initialize();
  const WorldConfigSO* c = assets_.config;
  // 4.
  gameObject().setName(c ? c->worldName : std::string("Crumbleton"));
  // 5.
  panCapacity_ = assets_.panCapacity;
  if (WorldVariables* v = assets_.variables) {
    if (c) {
      v->heightSignDescrip.value = c->heigthDesctip;
      v->heightSignUp.value = c->heightUp;
      v->heightSingInterval.value = c->heightInterval;
      v->unlockCookieMonsterLevel.value = static_cast<float>(c->cookieMonsterUnlockLevel);
    }
    v->layerHeight.value = kLayerHeight;
    v->cookieMonterTile.value = -1;
  }
  notifyCookieMonster_ = true;
  // 6, 7.
  cleanUpRecords();
  // 8.
  links_.awards->initialize();
  links_.bigOrders->initialize();
}

void BakeryWorld::cleanUpRecords() {
  bool unclaimed = false;
  for (int i = 0; i < recordCount(); ++i) {
    BakeryTileStatus& r = record(i);
    if (r.cookieMonsterUnlocked) notifyCookieMonster_ = false;
    if (r.unlocked && !r.rewardCollected) unclaimed = true;
    // What lived only on screen in the last run starts again empty.
    r.goldenPanProgress = 0;
    r.displayCookies = 0;
    r.panAdvance = 0;
    r.cashPiles = 0;
    r.panCookies.clear();
    r.gemsUnlocked = true;
    r.time = 0.0f;
    saveTileStatus(i, r);
  }
  if (assets_.signals) {
    if (unclaimed)
      assets_.signals->bakedGoodUnlocked.activate();
    else
      assets_.signals->bakedGoodUnlocked.deactivate();
  }
}

void BakeryWorld::makePools() {
  pools_.clear();
  const ProductListSO* products = assets_.productList;
  if (!products) return;
  const int size = assets_.config ? assets_.config->defaultPoolSize : 0;
  for (const auto& p : products->list) {
    if (!p || !p->productTemplate.valid()) {
      pools_.push_back(nullptr);
      continue;
    }
    auto pool = std::make_unique<Pool<PoolItem>>(scene(), "p:" + p->productName, p->productTemplate,
                                                 &transform());
    // Warm: make the objects now, not in the middle of the first pan.
    std::vector<PoolItem*> taken;
    for (int i = 0; i < size; ++i) taken.push_back(&pool->retrieve());
    for (PoolItem* item : taken) item->discard();
    pools_.push_back(std::move(pool));
  }
}

Pool<PoolItem>* BakeryWorld::cookiePool(int product) {
  if (product < 0 || product >= static_cast<int>(pools_.size())) return nullptr;
  return pools_[static_cast<size_t>(product)].get();
}

std::vector<int> BakeryWorld::productsBelow(int number) const {
  std::vector<int> out;
  for (int i = 0; i < number && i < recordCount(); ++i)
    out.push_back(tiles_[static_cast<size_t>(i)].bakedGood);
  return out;
}

std::string BakeryWorld::tileName(int number) const {
  const ProductListSO* products = assets_.productList;
  if (products && number >= 0 && number < recordCount())
    if (const OvenProductSO* p = products->at(tiles_[static_cast<size_t>(number)].bakedGood);
        p && !p->tileNameFormat.empty())
      return plat::format(p->tileNameFormat, number + 1);
  return World::tileName(number);
}

void BakeryWorld::packFull() {
  // The first full stack: the display is where it goes.
  GameStatusSO* status = assets_.gameStatus;
  if (!status || !status->hideDisplayMessage()) return;
  status->showDisplayMessage();
  if (auto* b = dynamic_cast<BakeryTile*>(woken_[0].tile.get()))
    if (IDisplayHint* hint = b->displayHint()) hint->showSignal();
}

void BakeryWorld::prepareTile(WorldTile& t) {
  World::prepareTile(t);
  if (auto* b = dynamic_cast<BakeryTile*>(&t)) {
    b->world.reset(this);
    b->productList = assets_.productList;
    b->links = links_;
    if (assets_.signals) b->bakedGoodUnlocked = &assets_.signals->bakedGoodUnlocked;
  }
}

void BakeryWorld::resetPresents() {
  if (assets_.gameStatus) assets_.gameStatus->resetPresents();
  if (Player* p = spawnedPlayer()) p->resetPresents();
}

WorldTileStatus& BakeryWorld::debugTileStatus(int number) {
  while (recordCount() <= number) appendRecord(recordCount());
  BakeryTileStatus& r = record(number);
  const int products = assets_.productList ? assets_.productList->count() : 0;
  r.bakedGood = ProductOffer::firstUnused(number, products, productsBelow(number));
  return r;
}

void BakeryWorld::debugUnlockAllItems() {
  const int products = assets_.productList ? assets_.productList->count() : 0;
  if (recordCount() >= products) return;
  // Each bought floor takes its product without asking.
  const bool asked = debug;
  debug = true;
  for (int i = products - recordCount() + 1; i > 0; --i) debugUnlockTile();
  debug = asked;
}

void BakeryWorld::resetOffices() {
  for (const AwakeTile& s : woken_)
    if (auto* b = dynamic_cast<BakeryTile*>(s.tile.get()))
      if (FloorOffice* o = b->office.get()) o->resetEquipped();
}

void BakeryWorld::onStart() {
  GameStatusSO* status = assets_.gameStatus;
  const int letters = assets_.config ? assets_.config->grandmasLetterCount : 0;
  if (status && status->dayPassed() && status->dayCount() <= letters && status->dayCount() > 0)
    links_.popups->openLetter(status->dayCount() - 1);
}

void BakeryWorld::onDisable() {
  offScreen_.saveAll();
  World::onDisable();
}

void BakeryWorld::onAppQuit() {
  offScreen_.saveAll();
  if (assets_.gameStatus) assets_.gameStatus->save();
}

void BakeryWorld::onAppFocus(bool focused) {
  // A phone may end an app in the background without telling it.
  if (!focused) offScreen_.saveAll();
}

}  // namespace bakery
