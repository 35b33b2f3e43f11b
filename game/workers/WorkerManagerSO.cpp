#include "game/workers/WorkerManagerSO.h"

#include <algorithm>

#include "game/debug/Log.h"
#include "game/save/VariableDataStorageTypeSO.h"
#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusSO.h"
#include "game/units/AIUnit.h"
#include "game/units/IdleSpot.h"
#include "game/units/Way.h"
#include "game/units/WayManager.h"
#include "game/workers/EmptyWorkerEvents.h"
#include "game/workers/WorkerNameManagerSO.h"
#include "game/workers/WorkersHut.h"
#include "game/world/World.h"
#include "game/world/WorldTile.h"
#include "game/world/WorldVariables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {
namespace {

// The places of a floor's idle spots, dealt last to first, spot after spot. Spots without
// places are passed over.
class IdlePlaces {
 public:
  IdlePlaces(const WayManager* ways, int workers) {
    if (ways)
      for (const auto& w : ways->idleSpots)
        if (IdleSpot* s = w.get(); s && s->places() > 0) spots_.push_back(s);
    if (spots_.empty()) return;
    // A lone worker takes the second spot.
    spot_ = (workers == 1 ? 1 : 0) % static_cast<int>(spots_.size());
    places_ = spots_[static_cast<size_t>(spot_)]->places();
  }

  // The next place and the animation played there.
  WayPoint* deal(std::string& trigger) {
    if (spots_.empty()) {
      trigger.clear();
      return nullptr;
    }
    places_ -= 1;
    if (places_ < 0) {
      spot_ = (spot_ + 1) % static_cast<int>(spots_.size());
      places_ = spots_[static_cast<size_t>(spot_)]->places() - 1;
    }
    const IdleSpot* s = spots_[static_cast<size_t>(spot_)];
    trigger = s->animationTrigger;
    return s->point(places_);
  }

 private:
  std::vector<IdleSpot*> spots_;
  int spot_ = 0;
  int places_ = 0;
};

int coinsPerItem(const WorldTile& tile) {
  return tile.number + 1;
}

}  // namespace

WorkerManagerSO::WorkerManagerSO(WorkerManagerLinks links) : links_(std::move(links)) {
  if (!links_.events) {
    ownEvents_ = std::make_unique<EmptyWorkerEvents>();
    links_.events = ownEvents_.get();
  }
}

WorkerManagerSO::~WorkerManagerSO() = default;

WorkerManagerSO* WorkerManagerSO::of(const World* world) {
  return world ? dynamic_cast<WorkerManagerSO*>(world->links().workers) : nullptr;
}

void WorkerManagerSO::load() {
  const DataStorageType storage =
      links_.storageType ? links_.storageType->value : DataStorageType::LoadAndSave;
  shared_.minSpeed = minSpeed;
  shared_.speedIncrement = speedIncrement;
  shared_.random = links_.random;
  workers_.load(links_.database, storage);
}

void WorkerManagerSO::save() {
  const DataStorageType storage =
      links_.storageType ? links_.storageType->value : DataStorageType::LoadAndSave;
  workers_.save(links_.database, storage);
}

void WorkerManagerSO::setGemProbability(float probability) {
  shared_.gemProbability = probability;
}

std::string WorkerManagerSO::getName(int tile, int index) const {
  return links_.nameManager ? links_.nameManager->getName(tile, index) : std::string();
}

bool WorkerManagerSO::hasFirstWorker() const {
  return workers_.tileWorkersCount(0) > 0;
}

void WorkerManagerSO::onFirstWorker(std::function<void()> callback) {
  workerBought_ = std::move(callback);
}

WorkersHut* WorkerManagerSO::hutOf(WorldTile& tile) {
  for (auto& w : tile.subtiles)
    if (auto* hut = dynamic_cast<WorkersHut*>(w.get())) return hut;
  return nullptr;
}

std::vector<AIUnit*> WorkerManagerSO::bodies(const AwakeTile& slot) {
  std::vector<AIUnit*> out;
  out.reserve(slot.units.size());
  for (const auto& u : slot.units) out.push_back(dynamic_cast<AIUnit*>(u.get()));
  return out;
}

WorldTile* WorkerManagerSO::playerTile() const {
  return links_.variables ? links_.variables->playerTile.value.get() : nullptr;
}

AwakeTile* WorkerManagerSO::slotOf(int number) const {
  World* w = links_.variables ? links_.variables->world.value.get() : nullptr;
  if (!w) return nullptr;
  for (int i = 0; i < World::kTilesInMemory; ++i) {
    AwakeTile& s = w->slot(i);
    if (WorldTile* t = s.tile.get(); t && t->number == number) return &s;
  }
  return nullptr;
}

AIUnit* WorkerManagerSO::bodyOf(const AIStatus& record) const {
  AwakeTile* slot = slotOf(record.tile);
  if (!slot) return nullptr;
  for (AIUnit* u : bodies(*slot))
    if (u && u->status() == &record) return u;
  return nullptr;
}

void WorkerManagerSO::route(WorldTile& tile, AIStatus& record, Way*& work, Way*& sell) const {
  const WayManager* ways = tile.wayManager.get();
  work = ways ? ways->wayWorkAt(record.index) : nullptr;
  sell = ways ? ways->waySellAt(record.deliverWay) : nullptr;
  record.distance = (work ? work->calcDistance() : 0.0f) + (sell ? sell->calcDistance() : 0.0f);
}

WorkerPost WorkerManagerSO::post(WorldTile& tile, Way* work, Way* sell, int index) const {
  WorkerPost p;
  const WayManager* ways = tile.wayManager.get();
  p.enter = ways ? ways->wayEnter.get() : nullptr;
  p.work = work;
  p.sell = sell;
  p.name = getName(tile.number, index);
  p.itemValue = coinsPerItem(tile);
  p.groundAltitude = tile.groundDetectorAltitude;
  p.shared = &shared_;
  return p;
}

AIUnit* WorkerManagerSO::newBody(AwakeTile& slot, WorldTile& tile) {
  if (!links_.workerTemplate.valid()) return nullptr;
  const WayManager* ways = tile.wayManager.get();
  const Way* enter = ways ? ways->wayEnter.get() : nullptr;
  std::vector<glm::vec3> pts;
  if (enter) enter->getPoints(pts);
  const glm::vec3 at = pts.empty() ? tile.transform().position() : pts.front();
  plat::Transform* root = links_.variables ? links_.variables->unitsRoot.value() : nullptr;
  plat::GameObject& o =
      tile.scene().instantiate(links_.workerTemplate, at, glm::quat(1, 0, 0, 0), root);
  AIUnit* u = o.getComponent<AIUnit>();
  if (!u) {
    tile.scene().destroy(o);
    return nullptr;
  }
  slot.units.emplace_back(u);
  return u;
}

AIUnit* WorkerManagerSO::spawnWorker(AwakeTile& slot, WorldTile& tile, AIStatus& record,
                                     bool randomPos, float delay) {
  Way* work = nullptr;
  Way* sell = nullptr;
  route(tile, record, work, sell);
  AIUnit* body = nullptr;
  if (slot.spawn) {
    body = newBody(slot, tile);
  } else {
    const std::vector<AIUnit*> pool = bodies(slot);
    if (record.index >= 0 && record.index < static_cast<int>(pool.size()))
      body = pool[static_cast<size_t>(record.index)];
    if (body) body->showName();
  }
  if (!body) return nullptr;
  body->startWorking(record, post(tile, work, sell, record.index), randomPos, delay);
  return body;
}

AwakeTile WorkerManagerSO::awakeTile(WorldTile& tile) {
  if (!waysChecked_) {
    // Every floor object is built alike: the first tells of ways workers cannot use.
    waysChecked_ = true;
    const WayManager* ways = tile.wayManager.get();
    const std::string problem = ways ? ways->workerWaysProblem() : "the floor has no ways";
    if (!problem.empty()) Log::reportIn(tile.scene(), "workers' ways: " + problem);
  }
  AwakeTile slot;
  slot.tile.reset(&tile);
  WorkersHut* hut = hutOf(tile);
  if (hut)
    for (auto& u : hut->units)
      if (AIUnit* a = u.get()) slot.units.emplace_back(a);
  slot.spawn = slot.units.empty();
  int k = 0;
  for (AIStatus* r : workers_.tileWorkers(tile.number)) {
    spawnWorker(slot, tile, *r, false, kSpawnDelay + kSpawnInterval * static_cast<float>(k));
    ++k;
  }
  return slot;
}

void WorkerManagerSO::moveUnits(AwakeTile& slot, int number) {
  WorldTile* tile = slot.tile.get();
  if (!tile) return;
  const std::vector<AIStatus*> records = workers_.tileWorkers(number);
  std::vector<AIUnit*> pool = bodies(slot);
  if (!slot.spawn) {
    for (AIUnit* u : pool)
      if (u) u->returnToContainer();
    if (records.empty()) return;
  }
  size_t j = 0;
  for (AIStatus* r : records) {
    Way* work = nullptr;
    Way* sell = nullptr;
    route(*tile, *r, work, sell);
    AIUnit* body = nullptr;
    if (!slot.spawn) {
      if (r->index >= 0 && r->index < static_cast<int>(pool.size()))
        body = pool[static_cast<size_t>(r->index)];
    } else if (j >= pool.size()) {
      spawnWorker(slot, *tile, *r, true, 0.0f);
      ++j;
      continue;
    } else {
      body = pool[j];
    }
    ++j;
    if (body) body->recycle(*r, post(*tile, work, sell, r->index), true);
  }
  if (slot.spawn)
    for (size_t i = records.size(); i < pool.size(); ++i)
      if (AIUnit* u = pool[i]) u->goToSleep();
}

void WorkerManagerSO::worldMoved(AwakeTile& slot, float dx) {
  // Bodies of the hut move with their floor; made ones stand under the world root.
  for (AIUnit* u : bodies(slot))
    if (u && !u->sleeping()) u->Walker::worldMoved(dx, slot.spawn);
}

int WorkerManagerSO::unlockOrUpgrade(int index, float price, AIUnit** newUnit) {
  if (newUnit) *newUnit = nullptr;
  GameStatusSO* status = links_.gameStatus;
  WorldTile* tile = playerTile();
  if (!tile || (status && price > status->coins())) return 0;
  AIStatus& record = workers_.unlockOrUpgrade(tile->number, index);
  if (record.level == 1) {
    AwakeTile* slot = slotOf(tile->number);
    AIUnit* body = slot ? spawnWorker(*slot, *tile, record, false, 0.0f) : nullptr;
    if (body) {
      body->stopMoving();
      if (newUnit) *newUnit = body;
    }
    if (workerBought_) workerBought_();
    links_.events->workerHired();
  } else {
    if (AIUnit* body = bodyOf(record)) body->upgrade(record);
    links_.events->workerUpgraded();
  }
  if (status) {
    status->spendCoins(price);
    // The coins are gone with the hire: a restart must not find them back.
    status->save();
  }
  save();
  if (links_.workerHired) links_.workerHired->play();
  return record.level;
}

void WorkerManagerSO::setAlternativeWay(int index, int way) {
  WorldTile* tile = playerTile();
  if (!tile) return;
  AIStatus* record = workers_.find(tile->number, index);
  if (!record) return;
  record->deliverWay = way;
  Way* work = nullptr;
  Way* sell = nullptr;
  route(*tile, *record, work, sell);
  if (AIUnit* body = bodyOf(*record)) body->changeSellWay(sell);
  save();
}

void WorkerManagerSO::disableAlternativeWay(int number) {
  AwakeTile* slot = slotOf(number);
  WorldTile* tile = slot ? slot->tile.get() : nullptr;
  for (AIStatus* r : workers_.tileWorkers(number)) {
    r->deliverWay = 0;
    if (!tile) continue;
    Way* work = nullptr;
    Way* sell = nullptr;
    route(*tile, *r, work, sell);
    if (AIUnit* body = bodyOf(*r)) body->changeSellWay(sell);
  }
  save();
}

void WorkerManagerSO::goIdle(WorldTile& tile, bool hard) {
  const std::vector<AIStatus*> records = workers_.tileWorkers(tile.number);
  AwakeTile* slot = slotOf(tile.number);
  std::vector<AIUnit*> pool = slot ? bodies(*slot) : std::vector<AIUnit*>{};
  IdlePlaces places(tile.wayManager.get(), static_cast<int>(records.size()));
  std::string trigger;
  for (AIStatus* r : records) {
    WayPoint* place = places.deal(trigger);
    r->idle = true;
    AIUnit* body = bodyOf(*r);
    if (!body) continue;
    body->goIdle(place, trigger, hard);
    std::erase(pool, body);
  }
  // The bodies still standing in the hut keep a place too, for when they are hired.
  for (AIUnit* u : pool) {
    if (!u) continue;
    WayPoint* place = places.deal(trigger);
    u->goIdle(place, trigger, hard);
  }
}

void WorkerManagerSO::goBackToWork(WorldTile& tile) {
  if (AwakeTile* slot = slotOf(tile.number))
    for (AIUnit* u : bodies(*slot))
      if (u) u->goBackToWork();
  // A made body the slot no longer lists still plays its record: it is called back too.
  for (AIStatus* r : workers_.tileWorkers(tile.number)) {
    if (AIUnit* u = r->unit.get()) u->goBackToWork();
    r->idle = false;
  }
}

void WorkerManagerSO::debugUnlockWorkers() {
  WorldTile* tile = playerTile();
  if (!tile) return;
  // The workers stand in the hut: it is bought first.
  if (WorkersHut* hut = hutOf(*tile); hut && !hut->wasUnlocked())
    static_cast<Unlockable&>(*hut).debugUnlock();
  AwakeTile* slot = slotOf(tile->number);
  bool added = false;
  int k = 0;
  for (int i = 0; i < WorkersHut::kWorkersPerTile; ++i) {
    if (workers_.find(tile->number, i)) continue;
    AIStatus& r = workers_.unlockOrUpgrade(tile->number, i);
    if (slot) spawnWorker(*slot, *tile, r, false, kSpawnInterval * static_cast<float>(k));
    ++k;
    added = true;
  }
  if (!added) return;
  if (workerBought_) workerBought_();
  save();
}

}  // namespace bakery
