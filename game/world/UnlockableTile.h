#pragma once

#include <functional>
#include <string>

#include "game/save/DataStorageType.h"
#include "game/world/Unlockable.h"

namespace plat {
class Tweens;
}  // namespace plat

namespace bakery {

class Bridge;
class Database;
class GameStatusSO;
class IWorldAnalytics;
class Tile;

// An unlockable with a place in the world: a floor, or an area standing on a floor. It saves its
// own record, reveals its content with a pop and builds its bridge once bought.
class UnlockableTile : public Unlockable {
 public:
  static constexpr float kRevealSeconds = 0.5f;
  static constexpr float kRevealDepth = -0.05f;

  plat::Weak<UnlockableTile> parent;  // the floor an area stands on; none for a floor
  plat::Weak<Tile> tile;
  plat::Weak<Bridge> bridge;
  GameStatusSO* gameStatus = nullptr;
  std::function<void()> tilePurchased;  // the purchase sound
  Database* database = nullptr;
  DataStorageType storage = DataStorageType::LoadAndSave;
  IWorldAnalytics* analytics = nullptr;

  // The record name it saves under.
  virtual std::string fileName() const { return "file"; }

  void initialize(float price, UnlockableStatus& status) override;
  bool available() const override;
  void activate() override;
  bool canActivate() override;
  void pay(float amount) override;
  void unlock() override;

  // Saves the record under fileName() and number.
  void saveRecord();
  // Paid in full in an earlier run, but its unlock never finished.
  bool resumingUnlock() const { return resuming_; }

  void onCreate() override;

 private:
  plat::Tweens* tweens_ = nullptr;  // fetched at creation; null: reveal at once
  bool resuming_ = false;
};

}  // namespace bakery
