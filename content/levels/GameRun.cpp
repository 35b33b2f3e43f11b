#include "content/levels/GameRun.h"

#include <stdexcept>

#include "content/data/ContentDir.h"
#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/levels/AdvertHost.h"
#include "content/levels/WorldEvents.h"
#include "content/production/ProductionRunKit.h"
#include "content/progression/ProgressionRun.h"
#include "content/sales/SalesKit.h"
#include "content/units/UnitKit.h"
#include "content/world/WorldKit.h"
#include "game/debug/Log.h"
#include "game/save/Database.h"
#include "game/services/Analytics.h"
#include "game/services/DeviceHaptics.h"
#include "game/services/RewardedAds.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/ui/UI.h"
#include "game/world/World.h"
#include "platform/base/LogSink.h"
#include "platform/base/Random.h"
#include "platform/config/ConfigReport.h"
#include "platform/device/Haptics.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalServicePackage.h"
#include "platform/storage/Clock.h"
#include "platform/storage/SettingsStore.h"

namespace content {

GameRun::GameRun() : state_(std::make_shared<State>()) {}
GameRun::State::~State() = default;
GameRun::~GameRun() = default;

namespace {
constexpr const char* kWho = "the game run";
}  // namespace

GameRun* GameRun::of(plat::Scene& scene, std::string* error) {
  if (GameRun* run = scene.service<GameRun>()) return run;
  plat::LogSink& sink = scene.require<plat::LogSink>(kWho);
  plat::GameObject& obj = scene.createObject("Run");
  obj.setKeepOnLevelLoad(true);
  auto& run = obj.addComponent<GameRun>();
  std::string why;
  if (!run.start(scene, why)) {
    if (error) *error = why;
    sink.write("bakery: the game's configuration is broken:\n" + why);
    scene.destroy(obj);
    return nullptr;
  }
  return &run;
}

bakery::World* GameRun::world() const {
  return state_->kit ? state_->kit->variables.world.value.get() : nullptr;
}

bakery::World* GameRun::worldOf(const plat::Scene& scene) {
  const GameRun* run = scene.service<GameRun>();
  return run ? run->world() : nullptr;
}

bool GameRun::start(plat::Scene& scene, std::string& error) {
  plat::ConfigReport report;
  state_->data = GameData::load(contentDir(), report);
  if (!state_->data) {
    error = report.text();
    return false;
  }
  // The platform's services this run builds on, all from the engine.
  plat::SettingsStore& store = scene.require<plat::SettingsStore>(kWho);
  const plat::Clock& clock = scene.require<plat::Clock>(kWho);
  plat::LogSink& sink = scene.require<plat::LogSink>(kWho);
  plat::Haptics& device = scene.require<plat::Haptics>(kWho);
  plat::ServicePackage& package = scene.require<plat::ServicePackage>(kWho);
  // The game's own are the run's alone: a scene that offers them already was wired twice.
  if (scene.service<bakery::Movers>() || scene.service<bakery::Log>())
    throw std::logic_error(
        "the game run provides the movers and the log itself, but the scene "
        "offers them already");

  state_->kit = std::make_unique<WorldKit>(*state_->data);
  state_->movers = std::make_unique<bakery::Movers>();
  state_->log = std::make_unique<bakery::Log>(*state_->movers, sink);
  // What the save finds wrong with itself (a damaged entry set aside, a counter rebuilt) goes to
  // the run's log, which lives as long as the scene's services.
  bakery::Log* log = state_->log.get();
  state_->database =
      std::make_unique<bakery::Database>(store, [log](std::string_view line) { log->error(line); });
  state_->hud = std::make_unique<HudAssets>();
  bakery::GameStatusLinks links;
  links.coinsUpdated = &state_->hud->coinsUpdated;
  links.gemsUpdated = &state_->hud->gemsUpdated;
  links.useMusicToggled = &state_->kit->signals.useMusicToggled;
  links.storageType = &state_->storageType;
  links.useSoundToggled = &state_->hud->useSoundToggled;
  links.useHapticsToggled = &state_->hud->useHapticsToggled;
  state_->haptics = std::make_unique<bakery::DeviceHaptics>(device);
  links.haptics = state_->haptics.get();
  state_->status = std::make_unique<bakery::GameStatusSO>(*state_->database, clock, links);
  state_->units = std::make_unique<UnitKit>();
  state_->sales = std::make_unique<SalesKit>();
  state_->production = std::make_unique<ProductionRunKit>();
  state_->progression = std::make_unique<ProgressionRun>(ProgressionRun::Needs{
      *state_->data, *state_->database, state_->storageType, *state_->status, *state_->kit,
      state_->hud->jobsButtonBehavior, *state_->movers, scene.require<plat::Random>(kWho)});
  // The local package takes its settings from the configuration; a phone's backend has its own.
  if (auto* local = dynamic_cast<plat::LocalServicePackage*>(&package)) {
    const GameData::Services& c = state_->data->services;
    local->configure({.consentState = c.consentState,
                      .interstitialSeconds = c.interstitialSeconds,
                      .interstitialsAvailable = c.interstitials,
                      .bannerDesignHeight = bakery::UI::kBannerReservedArea});
  }
  state_->analytics = std::make_unique<bakery::Analytics>(package, *state_->log);
  state_->advertHost = std::make_unique<AdvertHost>(scene, *state_->database);
  state_->ads =
      std::make_unique<bakery::RewardedAds>(package, *state_->analytics, *state_->advertHost);
  state_->worldEvents =
      std::make_unique<WorldEvents>(WorldEvents::Links{.scene = &scene,
                                                       .analytics = state_->analytics.get(),
                                                       .ads = state_->ads.get(),
                                                       .package = &package,
                                                       .status = state_->status.get(),
                                                       .host = state_->advertHost.get()});

  // Every service of the game, here and nowhere else.
  scene.provide<GameRun>(*this);
  scene.provide<bakery::Movers>(*state_->movers);
  scene.provide<bakery::Log>(*state_->log);
  scene.provide<bakery::Database>(*state_->database);
  scene.provide<bakery::GameStatusSO>(*state_->status);
  scene.provide<UnitKit>(*state_->units);
  scene.provide<SalesKit>(*state_->sales);
  scene.provide<ProductionRunKit>(*state_->production);
  scene.provide<ProgressionRun>(*state_->progression);
  scene.provide<bakery::Analytics>(*state_->analytics);
  scene.provide<bakery::RewardedAds>(*state_->ads);
  return true;
}

void GameRun::onDestroy() {
  plat::Scene& s = scene();
  s.withdraw<GameRun>(*this);
  if (state_->database) s.withdraw<bakery::Database>(*state_->database);
  if (state_->status) s.withdraw<bakery::GameStatusSO>(*state_->status);
  if (state_->movers) s.withdraw<bakery::Movers>(*state_->movers);
  if (state_->log) s.withdraw<bakery::Log>(*state_->log);
  if (state_->units) s.withdraw<UnitKit>(*state_->units);
  if (state_->sales) s.withdraw<SalesKit>(*state_->sales);
  if (state_->production) s.withdraw<ProductionRunKit>(*state_->production);
  if (state_->progression) s.withdraw<ProgressionRun>(*state_->progression);
  if (state_->analytics) s.withdraw<bakery::Analytics>(*state_->analytics);
  if (state_->ads) s.withdraw<bakery::RewardedAds>(*state_->ads);
}

}  // namespace content
