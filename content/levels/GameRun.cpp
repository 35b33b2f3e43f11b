#include "content/levels/GameRun.h"

#include <iostream>

#include "content/data/ContentDir.h"
#include "content/data/GameData.h"
#include "content/world/WorldKit.h"
#include "game/core/Database.h"
#include "game/core/debug/Log.h"
#include "game/core/events/Movers.h"
#include "game/core/status/GameStatusSO.h"
#include "platform/base/LogSink.h"
#include "platform/config/ConfigReport.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/SystemClock.h"

namespace content {

GameRun::GameRun() = default;
GameRun::~GameRun() = default;

GameRun* GameRun::of(plat::Scene& scene, std::string* error) {
  if (GameRun* run = scene.service<GameRun>()) return run;
  plat::GameObject& obj = scene.createObject("Run");
  obj.setKeepOnLevelLoad(true);
  auto& run = obj.addComponent<GameRun>();
  std::string why;
  if (!run.start(scene, why)) {
    if (error) *error = why;
    if (auto* sink = scene.service<plat::LogSink>())
      sink->write("bakery: the game's configuration is broken:\n" + why);
    else
      std::cerr << "bakery: the game's configuration is broken:\n" << why;
    scene.destroy(obj);
    return nullptr;
  }
  scene.provide<GameRun>(run);
  return &run;
}

bool GameRun::start(plat::Scene& scene, std::string& error) {
  plat::ConfigReport report;
  data_ = GameData::load(contentDir(), report);
  if (!data_) {
    error = report.text();
    return false;
  }
  kit_ = std::make_unique<WorldKit>(*data_);

  plat::SettingsStore* store = scene.service<plat::SettingsStore>();
  if (!store) {
    ownStore_ = plat::SettingsStore::inMemory();
    store = ownStore_.get();
  }
  const plat::Clock* clock = scene.service<plat::Clock>();
  if (!clock) {
    ownClock_ = std::make_unique<plat::SystemClock>();
    clock = ownClock_.get();
  }
  database_ = std::make_unique<bakery::Database>(*store);
  if (!scene.service<bakery::Movers>()) {
    movers_ = std::make_unique<bakery::Movers>();
    scene.provide<bakery::Movers>(*movers_);
  }
  if (!scene.service<bakery::Log>()) {
    if (auto* sink = scene.service<plat::LogSink>())
      log_ = std::make_unique<bakery::Log>(*scene.service<bakery::Movers>(), *sink);
    else
      log_ = std::make_unique<bakery::Log>(*scene.service<bakery::Movers>(),
                                           [](std::string_view l) { std::cerr << l << "\n"; });
    scene.provide<bakery::Log>(*log_);
  }
  status_ = std::make_unique<bakery::GameStatusSO>(*database_, *clock);
  scene.provide<bakery::Database>(*database_);
  scene.provide<bakery::GameStatusSO>(*status_);
  return true;
}

void GameRun::onDestroy() {
  plat::Scene& s = scene();
  s.withdraw<GameRun>(*this);
  if (database_) s.withdraw<bakery::Database>(*database_);
  if (status_) s.withdraw<bakery::GameStatusSO>(*status_);
  if (movers_) s.withdraw<bakery::Movers>(*movers_);
  if (log_) s.withdraw<bakery::Log>(*log_);
}

}  // namespace content
