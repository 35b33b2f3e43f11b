#pragma once

#include <memory>
#include <string>

#include "game/save/VariableDataStorageTypeSO.h"
#include "platform/scene/Component.h"

namespace plat {
class Clock;
class SettingsStore;
class Scene;
}  // namespace plat

namespace bakery {
class Analytics;
class Database;
class RewardedAds;
class DeviceHaptics;
class GameStatusSO;
class Log;
class Movers;
class World;
}  // namespace bakery

namespace content {

class GameData;
struct HudAssets;
struct ProductionRunKit;
struct ProgressionRun;
struct SalesKit;
struct UnitKit;
struct WorldKit;
class AdvertHost;
class WorldEvents;

// What the game keeps for the whole run, across levels: the save over the platform's settings
// store, the movers and the log, the game status, the configuration, the world's shared assets
// and the kits of the units, the shop and the ovens. Lives on a kept object; its start is the one
// place the game's services are provided to the scene (the platform's come with the engine).
class GameRun : public plat::Component {
 public:
  // The run of this scene, made on first use. Null when the configuration cannot be read: the
  // reason is in `error` (file, field and what is wrong) and was logged.
  static GameRun* of(plat::Scene& scene, std::string* error = nullptr);

  GameRun();
  ~GameRun() override;

  bakery::Database& database() { return *state_->database; }
  bakery::GameStatusSO& gameStatus() { return *state_->status; }
  // The one storage policy of the run: the game status, the world and the units all read it.
  bakery::VariableDataStorageTypeSO& storageType() { return state_->storageType; }
  // The configuration; the level gives its products their templates and its steps the popup.
  GameData& data() { return *state_->data; }
  WorldKit& kit() { return *state_->kit; }
  HudAssets& hud() { return *state_->hud; }
  // The player's titles and the Big Orders.
  ProgressionRun& progression() { return *state_->progression; }
  // What the world reports, as analytics events and adverts.
  WorldEvents& worldEvents() { return *state_->worldEvents; }
  // The level's world while one lives (the main level's), else null.
  bakery::World* world() const;
  // The world of the scene's run, or null (no run, or between levels).
  static bakery::World* worldOf(const plat::Scene& scene);
  // Shared ownership of all of it, for objects that may be torn down after the run's object
  // (the world reads its assets until its own end).
  std::shared_ptr<void> share() const { return state_; }

  void onDestroy() override;

 private:
  bool start(plat::Scene& scene, std::string& error);

  struct State {
    ~State();
    bakery::VariableDataStorageTypeSO storageType;
    std::unique_ptr<bakery::Database> database;
    std::unique_ptr<bakery::Movers> movers;
    std::unique_ptr<bakery::Log> log;
    std::unique_ptr<bakery::GameStatusSO> status;
    std::unique_ptr<GameData> data;
    std::unique_ptr<WorldKit> kit;
    std::unique_ptr<HudAssets> hud;
    std::unique_ptr<bakery::DeviceHaptics> haptics;  // the device's rumble
    std::unique_ptr<UnitKit> units;
    std::unique_ptr<SalesKit> sales;
    std::unique_ptr<ProductionRunKit> production;
    std::unique_ptr<ProgressionRun> progression;
    std::unique_ptr<bakery::Analytics> analytics;
    std::unique_ptr<AdvertHost> advertHost;
    std::unique_ptr<bakery::RewardedAds> ads;
    std::unique_ptr<WorldEvents> worldEvents;
  };
  std::shared_ptr<State> state_;
};

}  // namespace content
