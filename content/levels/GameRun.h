#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace plat {
class Clock;
class SettingsStore;
class Scene;
}  // namespace plat

namespace bakery {
class Database;
class GameStatusSO;
class Log;
class Movers;
}  // namespace bakery

namespace content {

class GameData;
struct WorldKit;

// What the game keeps for the whole run, across levels: the save over the platform's settings
// store, the movers and the log, the game status, the configuration and the world's shared
// assets. Lives on a kept object and offers each to the scene.
class GameRun : public plat::Component {
 public:
  // The run of this scene, made on first use. Null when the configuration cannot be read: the
  // reason is in `error` (file, field and what is wrong) and was logged.
  static GameRun* of(plat::Scene& scene, std::string* error = nullptr);

  GameRun();
  ~GameRun() override;

  bakery::Database& database() { return *database_; }
  bakery::Movers& movers() { return *movers_; }
  bakery::GameStatusSO& gameStatus() { return *status_; }
  const GameData& data() const { return *data_; }
  WorldKit& kit() { return *kit_; }

  void onDestroy() override;

 private:
  bool start(plat::Scene& scene, std::string& error);

  std::unique_ptr<plat::SettingsStore> ownStore_;
  std::unique_ptr<plat::Clock> ownClock_;
  std::unique_ptr<bakery::Database> database_;
  std::unique_ptr<bakery::Movers> movers_;
  std::unique_ptr<bakery::Log> log_;
  std::unique_ptr<bakery::GameStatusSO> status_;
  std::unique_ptr<GameData> data_;
  std::unique_ptr<WorldKit> kit_;
};

}  // namespace content
