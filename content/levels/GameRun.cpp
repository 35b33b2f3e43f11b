#include "content/levels/GameRun.h"

#include <iostream>

#include "content/data/ContentDir.h"
#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/world/WorldKit.h"
#include "game/save/Database.h"
#include "game/debug/Log.h"
#include "game/tick/Movers.h"
#include "game/status/GameStatusSO.h"
#include "game/services/DeviceHaptics.h"
#include "platform/base/LogSink.h"
#include "platform/config/ConfigReport.h"
#include "platform/device/Haptics.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/SystemClock.h"

namespace content {

GameRun::GameRun() : state_(std::make_shared<State>()) {}
GameRun::State::~State() = default;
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
  state_->data = GameData::load(contentDir(), report);
  if (!state_->data) {
    error = report.text();
    return false;
  }
  state_->kit = std::make_unique<WorldKit>(*state_->data);

  plat::SettingsStore* store = scene.service<plat::SettingsStore>();
  if (!store) {
    state_->ownStore = plat::SettingsStore::inMemory();
    store = state_->ownStore.get();
  }
  const plat::Clock* clock = scene.service<plat::Clock>();
  if (!clock) {
    state_->ownClock = std::make_unique<plat::SystemClock>();
    clock = state_->ownClock.get();
  }
  if (!scene.service<bakery::Movers>()) {
    state_->movers = std::make_unique<bakery::Movers>();
    scene.provide<bakery::Movers>(*state_->movers);
  }
  if (!scene.service<bakery::Log>()) {
    if (auto* sink = scene.service<plat::LogSink>())
      state_->log = std::make_unique<bakery::Log>(*scene.service<bakery::Movers>(), *sink);
    else
      state_->log = std::make_unique<bakery::Log>(
          *scene.service<bakery::Movers>(), [](std::string_view l) { std::cerr << l << "\n"; });
    scene.provide<bakery::Log>(*state_->log);
  }
  // What the save finds wrong with itself (a damaged entry set aside, a counter rebuilt) goes to
  // the run's log, which lives as long as the scene's services.
  bakery::Log* log = scene.service<bakery::Log>();
  state_->database = std::make_unique<bakery::Database>(
      *store, [log](std::string_view line) { log->error(line); });
  state_->hud = std::make_unique<HudAssets>();
  bakery::GameStatusLinks links;
  links.coinsUpdated = &state_->hud->coinsUpdated;
  links.gemsUpdated = &state_->hud->gemsUpdated;
  links.useMusicToggled = &state_->kit->signals.useMusicToggled;
  links.storageType = &state_->storageType;
  links.useSoundToggled = &state_->hud->useSoundToggled;
  links.useHapticsToggled = &state_->hud->useHapticsToggled;
  if (auto* device = scene.service<plat::Haptics>()) {
    state_->haptics = std::make_unique<bakery::DeviceHaptics>(*device);
    links.haptics = state_->haptics.get();
  }
  state_->status = std::make_unique<bakery::GameStatusSO>(*state_->database, *clock, links);
  scene.provide<bakery::Database>(*state_->database);
  scene.provide<bakery::GameStatusSO>(*state_->status);
  return true;
}

void GameRun::onDestroy() {
  plat::Scene& s = scene();
  s.withdraw<GameRun>(*this);
  if (state_->database) s.withdraw<bakery::Database>(*state_->database);
  if (state_->status) s.withdraw<bakery::GameStatusSO>(*state_->status);
  if (state_->movers) s.withdraw<bakery::Movers>(*state_->movers);
  if (state_->log) s.withdraw<bakery::Log>(*state_->log);
}

}  // namespace content
