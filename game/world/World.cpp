#include "game/world/World.h"

#include <algorithm>

#include "game/records/AIStatus.h"
#include "game/records/UnlockableStatus.h"
#include "game/records/WorldTileStatus.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/units/Player.h"
#include "game/world/EmptyAwardManagement.h"
#include "game/world/EmptyBigOrders.h"
#include "game/world/EmptyCookieMonsterAges.h"
#include "game/world/EmptyWorkerManagement.h"
#include "game/world/EmptyWorldAnalytics.h"
#include "game/world/EmptyWorldPopups.h"
#include "game/world/OfficeProfileSO.h"
#include "game/world/PriceFormulaSO.h"
#include "game/world/PriceTag.h"
#include "game/world/ProgessSO.h"
#include "game/world/TileSO.h"
#include "game/world/WorldConfigSO.h"
#include "game/world/WorldSignals.h"
#include "game/world/WorldSubtile.h"
#include "game/world/WorldTile.h"
#include "game/world/WorldTileProfileSO.h"
#include "game/world/WorldVariables.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"

namespace bakery {

World::World(WorldAssets assets, WorldLinks links) : assets_(std::move(assets)), links_(links) {
  if (!links_.workers) {
    ownWorkers_ = std::make_unique<EmptyWorkerManagement>();
    links_.workers = ownWorkers_.get();
  }
  if (!links_.awards) {
    ownAwards_ = std::make_unique<EmptyAwardManagement>();
    links_.awards = ownAwards_.get();
  }
  if (!links_.bigOrders) {
    ownBigOrders_ = std::make_unique<EmptyBigOrders>();
    links_.bigOrders = ownBigOrders_.get();
  }
  if (!links_.analytics) {
    ownAnalytics_ = std::make_unique<EmptyWorldAnalytics>();
    links_.analytics = ownAnalytics_.get();
  }
  if (!links_.popups) {
    ownPopups_ = std::make_unique<EmptyWorldPopups>();
    links_.popups = ownPopups_.get();
  }
  if (!links_.monsterAges) {
    ownMonsterAges_ = std::make_unique<EmptyCookieMonsterAges>();
    links_.monsterAges = ownMonsterAges_.get();
  }
  if (!links_.random) {
    ownRandom_ = std::make_unique<plat::Random>(0);
    links_.random = ownRandom_.get();
  }
}

World::~World() = default;

int World::savedRecordCount() const {
  if (!assets_.database) return recordCount();
  return assets_.database->count(kTileDatabase);
}

void World::onCreate() {
  WorldVariables* vars = assets_.variables;
  // 1. The world of this run.
  if (vars) vars->world.value.reset(this);
  movers_ = &need<Movers>();
  physics_ = &need<plat::PhysicsWorld>();
  GameStatusSO* status = assets_.gameStatus;
  // 2.
  if (status && status->newGame()) links_.analytics->missionStarted(0);
  // 3. A new game ends with records 0 and 1.
  const int count = std::max(kMinTiles, savedRecordCount());
  for (int i = recordCount(); i < count; ++i) appendRecord(i);
  // 4.
  if (status) status->load();
  links_.workers->load();
  // 5.
  initialize();
  // 6, 7.
  if (vars) {
    startWorkers(vars->workerInitialCapacity.value, vars->workerCapacityIncrement.value);
    if (assets_.config) vars->gemProbability.value = assets_.config->gemPosibility;
    links_.workers->setGemProbability(vars->gemProbability.value);
    // 8. A present from any floor, taken modulo the office list like the hat and the jacket.
    vars->workersToolTemplate.prefab = assets_.workToolTemplate;
    const int tool = status ? status->selectedTool() : -1;
    const plat::Template* present = tool >= 0 ? presentTemplate(tool) : nullptr;
    vars->playerToolTemplate.prefab = present ? *present : assets_.workToolTemplate;
    vars->defaultHat.prefab = assets_.hatTemplate;
  }
  // 9.
  tileDistance_ = assets_.tileShape ? assets_.tileShape->tileDistance() : 0.0f;
  profCount_ = static_cast<int>(assets_.colorProfile.size());
  woken_ = {};
  leftTile_ = 0;
  playerTileNo_ = 0;
  // 10. Floor 2 only once floor 1 is bought.
  for (int i = 0; i < kTilesInMemory; ++i) {
    if (i == 2 && !tileRecord(1).unlocked) break;
    createTile(i, static_cast<float>(i) * tileDistance_);
  }
  // 11.
  if (assets_.playerTemplate.valid()) {
    plat::GameObject& p = scene().instantiate(assets_.playerTemplate, assets_.playerSpawnPoint,
                                              glm::quat(1, 0, 0, 0));
    p.transform().setParent(&transform(), true);
    player_.reset(&p);
    if (vars) vars->playerTrans.setValue(&p.transform());
  }
  if (vars) {
    vars->playerTile.value = woken_[0].tile;
    vars->unitsRoot.setValue(&transform());
  }
  // 12.
  if (uiOn_ && vars && vars->playerTile.value) {
    firstAwokeSent_ = true;
    if (assets_.signals) assets_.signals->tileAwoke.rise();
  }
  // While the ring is not full, the next floor object is built now, during loading.
  if (!woken_.back().tile) prebuildTile();
  // The floors' shapes go into physics now too, not in the first step.
  physics_->syncTransforms();
}

void World::prebuildTile() {
  if (!assets_.tileTemplate.valid() || spareTile_) return;
  plat::GameObject& obj = scene().instantiate(assets_.tileTemplate);
  obj.setActive(false);
  spareTile_.reset(&obj);
}

void World::initialize() {
  const WorldConfigSO* c = assets_.config;
  WorldVariables* v = assets_.variables;
  if (!c || !v) return;
  v->collectorGrid.value = c->collectorGridSize;
  v->elementStepName.value = c->elementName;
  v->tileNameFormat.value = c->tileName;
  v->infoFormat.value = c->infoTextFormat;
  v->coinCountIcon.value = plat::format(kSpriteTmp, c->coinSprite);
  v->coinBoostMessage.value = c->petBoostMessage;
  v->alternativeWay.value = c->secondWayText;
  v->seaHeight.value = c->seaLevel;
  v->maxFallDistance.value = c->maxFallStep;
  v->workerInitialCapacity.value = c->minWorkerCapacity;
  v->workerCapacityIncrement.value = c->incrementWorkerCapacity;
  v->playerInitialCapacity.value = c->minPlayerCapacity;
  v->playerCapacityIncrement.value = c->incrementPlayerCapacity;
  if (assets_.stepList && assets_.progressSteps) assets_.progressSteps->steps = assets_.stepList;
}

void World::onEnable() {
  if (!moving_) {
    movers_->registerMover(*this);
    moving_ = true;
  }
}

void World::onDisable() {
  if (moving_) {
    movers_->unregisterMover(*this);
    moving_ = false;
  }
}

void World::onDestroy() {
  if (WorldVariables* v = assets_.variables)
    if (v->world.value.get() == this) v->world.value.reset();
}

void World::move(float deltaTime) {
  simulateStep(deltaTime);
}

void World::startWorkers(int initialCapacity, int capacityIncrement) {
  const AIShared& shared = links_.workers->aiShared();
  for (AIStatus& ai : links_.workers->ownedWorkers())
    if (ai.tile >= 0 && ai.tile < recordCount())
      ai.startSimulation(initialCapacity, capacityIncrement, tileRecord(ai.tile), shared);
}

float World::price(int number) const {
  if (number <= 0 || !assets_.priceFormula) return 0.0f;
  return assets_.priceFormula->getPrice(number - 1);
}

void World::prepareTile(WorldTile& t) {
  t.database = assets_.database;
  // Floors and their areas are the bakery itself: loaded and saved whatever the storage type.
  t.storage = DataStorageType::LoadAndSave;
  t.gameStatus = assets_.gameStatus;
  t.analytics = links_.analytics;
  if (assets_.signals) t.worldTileUnlocked = &assets_.signals->worldTileUnlocked;
  // Every tag of the floor, its areas' included, pays from the run's game status.
  for (PriceTag* tag : t.gameObject().getComponentsInChildren<PriceTag>(true)) {
    if (!tag->status) tag->status = assets_.gameStatus;
    if (!tag->coinCounterIcon && assets_.variables)
      tag->coinCounterIcon = &assets_.variables->coinCountIcon;
  }
}

WorldTile* World::createTile(int number, float x) {
  plat::GameObject* spare = spareTile_.get();
  spareTile_.reset();
  if (spare) {
    spare->transform().setParent(&transform(), false);
    spare->setActive(true);
  } else if (!assets_.tileTemplate.valid()) {
    return nullptr;
  }
  plat::GameObject& obj = spare ? *spare : scene().instantiate(assets_.tileTemplate, &transform());
  WorldTile* t = obj.getComponent<WorldTile>();
  if (!t) {
    scene().destroy(obj);
    return nullptr;
  }
  prepareTile(*t);
  while (recordCount() <= number) appendRecord(recordCount());
  const WorldTileProfileSO* profile =
      profCount_ > 0 ? assets_.colorProfile[static_cast<size_t>(number % profCount_)] : nullptr;
  static const WorldTileProfileSO kPlain;
  t->initialize({x, 0.0f, 0.0f}, profile ? *profile : kPlain, price(number), tileRecord(number),
                number, true);
  woken_[static_cast<size_t>(number % kTilesInMemory)] = links_.workers->awakeTile(*t);
  return t;
}

void World::recycleSlot(int s, int number, float x) {
  AwakeTile& slotRef = woken_[static_cast<size_t>(s)];
  WorldTile* t = slotRef.tile.get();
  if (!t) return;
  // A floor with no record yet gets its defaults, as a missing record always does.
  while (recordCount() <= number) appendRecord(recordCount());
  t->saveStatus();
  const WorldTileProfileSO* profile =
      profCount_ > 0 ? assets_.colorProfile[static_cast<size_t>(number % profCount_)] : nullptr;
  static const WorldTileProfileSO kPlain;
  t->initialize({x, 0.0f, 0.0f}, profile ? *profile : kPlain, price(number), tileRecord(number),
                number, false);
  t->recycle();
  // The units are placed anew on floor `number`: no world move to tell them on top.
  links_.workers->moveUnits(slotRef, number);
}

void World::moveSlot(int s, float x) {
  AwakeTile& slotRef = woken_[static_cast<size_t>(s)];
  WorldTile* t = slotRef.tile.get();
  if (!t) return;
  const float oldX = t->transform().localPosition().x;
  slotRef.moveTo(x);
  links_.workers->worldMoved(slotRef, x - oldX);
}

void World::shiftPlayer(float dx) {
  plat::GameObject* p = player_.get();
  plat::Transform* t = p ? &p->transform() : nullptr;
  if (!t && assets_.variables) t = assets_.variables->playerTrans.value();
  if (t) t->translate({dx, 0.0f, 0.0f});
}

void World::tileAwoke() {
  WorldVariables* vars = assets_.variables;
  WorldTile* p = vars ? vars->playerTile.value.get() : nullptr;
  if (!p || p == currentTile_.get()) return;
  if (WorldTile* previous = currentTile_.get()) previous->becameInactive();
  const int n = p->number;
  const float d = tileDistance_;
  vars->workersTile.value = n % kTilesInMemory;
  currentTile_.reset(p);
  playerTileNo_ = n;
  if (n - leftTile_ == kTileSpan) {
    recycleSlot(leftTile_ % kTilesInMemory, n + 1, 2.0f * d);
    leftTile_ += 1;
    moveSlot(leftTile_ % kTilesInMemory, 0.0f);
    moveSlot((leftTile_ + 1) % kTilesInMemory, d);
    shiftPlayer(-d);
    if (assets_.signals) assets_.signals->worldMoved.rise(-d);
  } else if (n > 0 && n == leftTile_) {
    recycleSlot((n + 2) % kTilesInMemory, n - 1, 0.0f);
    moveSlot(n % kTilesInMemory, d);
    moveSlot((n + 1) % kTilesInMemory, 2.0f * d);
    shiftPlayer(d);
    if (assets_.signals) assets_.signals->worldMoved.rise(d);
    leftTile_ -= 1;
  }
  p->becameActive();
}

void World::addTile(float /*number*/) {
  const int n = savedRecordCount();
  if (n != recordCount()) return;
  appendRecord(n);
  // A floor object only while the bakery has at most three floors; later ones come by
  // recycling.
  if (n <= kTileSpan) createTile(n, 2.0f * tileDistance_);
}

void World::uiReady() {
  uiOn_ = true;
  WorldVariables* vars = assets_.variables;
  if (!firstAwokeSent_ && vars && vars->playerTile.value) {
    firstAwokeSent_ = true;
    if (assets_.signals) assets_.signals->tileAwoke.rise();
  }
}

WorldTile* World::tile(int number) const {
  for (const AwakeTile& s : woken_)
    if (WorldTile* t = s.tile.get(); t && t->number == number) return t;
  return nullptr;
}

std::string World::tileName(int number) const {
  const WorldVariables* v = assets_.variables;
  return plat::format(v ? v->tileNameFormat.value : std::string("{0}"), number + 1);
}

void World::saveTileStatus(int number, const WorldTileStatus& record) {
  if (assets_.database) assets_.database->save(kTileDatabase, number, record);
}

const OfficeProfileSO* World::officeProfile(int number) const {
  const auto n = static_cast<int>(assets_.officeProfile.size());
  if (n == 0 || number < 0) return nullptr;
  return assets_.officeProfile[static_cast<size_t>(number % n)];
}

const plat::Template* World::presentTemplate(int number) const {
  const OfficeProfileSO* p = officeProfile(number);
  return p && p->giftTemplate.valid() ? &p->giftTemplate : nullptr;
}

glm::vec3 World::leftmostPoint() const {
  glm::vec3 best(0.0f);
  bool found = false;
  for (const AwakeTile& s : woken_)
    if (WorldTile* t = s.tile.get())
      if (plat::GameObject* trig = t->awakeTriggerLeft.get()) {
        const glm::vec3 p = trig->transform().position();
        if (p.x < 0.0f && (!found || p.x < best.x)) {
          best = p;
          found = true;
        }
      }
  return best;
}

glm::vec3 World::rightmostPoint() const {
  glm::vec3 best(0.0f);
  bool found = false;
  for (const AwakeTile& s : woken_)
    if (WorldTile* t = s.tile.get())
      if (plat::GameObject* trig = t->awakeTriggerRight.get()) {
        const glm::vec3 p = trig->transform().position();
        if (p.x > 0.0f && (!found || p.x > best.x)) {
          best = p;
          found = true;
        }
      }
  return best;
}

void World::pause() {
  if (assets_.signals) assets_.signals->useMusicToggled.rise(false);
}

void World::resume() {
  if (assets_.signals && assets_.gameStatus && assets_.gameStatus->music())
    assets_.signals->useMusicToggled.rise(true);
}

void World::debugEnterTile(int number) {
  WorldTile* t = tile(number);
  WorldVariables* vars = assets_.variables;
  if (!t || !vars) return;
  vars->playerTile.value.reset(t);
  // Through the signal when something listens (the world's own listener among them).
  if (assets_.signals && assets_.signals->tileAwoke.listenerCount() > 0)
    assets_.signals->tileAwoke.rise();
  else
    tileAwoke();
}

void World::playerDance(bool on) {
  if (Player* p = spawnedPlayer()) p->dance(on);
}

Player* World::spawnedPlayer() const {
  plat::GameObject* p = player_.get();
  return p ? p->getComponent<Player>() : nullptr;
}

void World::debugUnlockTile() {
  // 1. A loaded floor still for sale.
  for (const AwakeTile& s : woken_)
    if (WorldTile* t = s.tile.get(); t && !tileRecord(t->number).unlocked && t->cost() > 0.0f) {
      t->debugUnlock();
      for (auto& w : t->subtiles)
        if (WorldSubtile* sub = w.get())
          if (const UnlockableStatus* r = sub->currentStatus(); r && !r->unlocked)
            static_cast<Unlockable&>(*sub).debugUnlock();
      return;
    }
  // 2. The next floor, out of view: its records. The last record is the floor for sale.
  int n = recordCount();
  if (n > 0 && !tileRecord(n - 1).unlocked) n -= 1;
  WorldTileStatus& bought = debugTileStatus(n);
  bought.unlocked = true;
  bought.payed = n <= 1 ? price(n) : 2.0f * price(n);  // what the floor's tag asks
  bought.onboardingComplete = true;
  while (recordCount() <= n + 1) appendRecord(recordCount());
  WorldTileStatus& next = tileRecord(n + 1);
  next.unlocked = false;
  next.payed = 0.0f;
  saveTileStatus(n, bought);
  saveTileStatus(n + 1, next);
  // Its areas, through the areas of the floor in slot 0 (they know their records).
  if (WorldTile* t = woken_[0].tile.get())
    for (auto& w : t->subtiles)
      if (WorldSubtile* sub = w.get())
        sub->debugUnlock(n, sub->priceFormula ? sub->priceFormula->getPrice(n) : 0.0f);
}

}  // namespace bakery
