#pragma once

#include <functional>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Label;
class RectTransform;
}  // namespace plat

namespace bakery {

class GameStatusSO;

// The developer's page of shortcuts: currencies now, and the jumps of the systems wired in
// through `actions` (each empty until its system exists; its button then does nothing).
class DebugTool : public plat::Component {
 public:
  static constexpr float kCoins = 25000.0f;
  static constexpr float kMoreCoins = 2500000.0f;
  static constexpr float kGems = 1000.0f;

  struct Actions {
    std::function<void()> giveAllWorkers;
    std::function<void()> giveAllPets;
    std::function<void(int)> advanceLevels;  // the player's floor, by so many levels
    std::function<void()> alternProgress;
    std::function<void()> unlockTile;
    std::function<void()> unlockAllItems;
    std::function<void()> advancePlayer10Levels;
    std::function<void()> completeBigOrder;
    std::function<void(float)> advanceTime;  // the Big Orders' timers, by seconds
  };

  struct Links {
    plat::GameObject* debugPage = nullptr;
    plat::RectTransform* window = nullptr;
    plat::RectTransform* title = nullptr;
    plat::RectTransform* close = nullptr;
    plat::RectTransform* button = nullptr;  // the small button that opens the page
    plat::Label* alternProgress = nullptr;
    GameStatusSO* status = nullptr;
    GameEventBoolSO* popupActive = nullptr;
    const VariableStringSO* alternativeWay = nullptr;
  };

  DebugTool(Links links, Actions actions);

  void debug();
  void close();
  bool active() const { return active_; }

  void giveCoins();
  void giveMoreCoins();
  void giveGems();
  void giveAllWorkers() { run(actions_.giveAllWorkers); }
  void giveAllPets() { run(actions_.giveAllPets); }
  void advance10Levels();
  void advance100Levels();
  void alternProgress() { run(actions_.alternProgress); }
  void unlockTile() { run(actions_.unlockTile); }
  void unlockAllItems() { run(actions_.unlockAllItems); }
  void advancePlayer10Levels() { run(actions_.advancePlayer10Levels); }
  void completeBigOrder() { run(actions_.completeBigOrder); }
  void advanceTime5Minutes();

  const Actions& actions() const { return actions_; }

  void onCreate() override;

 private:
  static void run(const std::function<void()>& fn) {
    if (fn) fn();
  }

  plat::Weak<plat::GameObject> debugPage_;
  plat::Weak<plat::RectTransform> window_, title_, close_, button_;
  plat::Weak<plat::Label> alternProgressText_;
  GameStatusSO* status_;
  GameEventBoolSO* popupActive_;
  const VariableStringSO* alternativeWay_;
  Actions actions_;
  bool active_ = false;
};

}  // namespace bakery
