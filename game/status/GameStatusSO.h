#pragma once

#include <cstdint>

#include "game/records/GameStatus.h"
#include "game/save/Database.h"
#include "game/signals/GameEvent.h"
#include "game/status/IHaptics.h"
#include "platform/scene/Object.h"

namespace plat {
class Clock;
}

namespace bakery {

class GameStatusReportSO;
class VariableDataStorageTypeSO;

// The game status's authoring-time wiring; each may be left unset. The assets must outlive it.
struct GameStatusLinks {
  const VariableDataStorageTypeSO* storageType = nullptr;  // unset: load and save
  GameEventFloatSO* coinsUpdated = nullptr;
  GameEventFloatSO* gemsUpdated = nullptr;
  GameEventBoolSO* useMusicToggled = nullptr;
  GameEventBoolSO* useHapticsToggled = nullptr;
  GameEventBoolSO* useSoundToggled = nullptr;
  GameStatusReportSO* report = nullptr;
  IHaptics* haptics = nullptr;  // unset: no vibration
};

// The player's currencies, switches and first-time flags, and the one way the rest of the game
// reads and changes them. Changes are announced through the signals it is wired to, and most of
// them are saved at once (the spending calls are not: their callers save when a payment ends).
class GameStatusSO : public plat::Object {
 public:
  static constexpr int kRecordIndex = 0;
  GameStatusSO(Database& database, const plat::Clock& clock, GameStatusLinks links = {});

  void setLinks(GameStatusLinks links);
  void setReport(GameStatusReportSO* report) { links_.report = report; }
  // The pets' coin boost; only a boost above 1 changes rewards.
  float coinBoost = 1.0f;

  // The live record, for the systems that save it or show it.
  const GameStatus& status() const { return status_; }

  // Loading and saving.
  void load();
  void save();
  bool newGame() const;

  // Read-only views of the record.
  float coins() const { return status_.coins; }
  float totalEarnings() const { return status_.totalEarnings; }
  float gems() const { return status_.gems; }
  bool music() const { return status_.music; }
  bool sound() const { return status_.sound; }
  bool haptics() const { return status_.haptics; }
  bool appRated() const { return status_.appRated; }
  int appRateDeclines() const { return status_.appRateDeclines; }
  int playerLevel() const { return status_.playerLevel; }
  int playerLevelProgress() const { return status_.playerLevelProgress; }
  int sessionCount() const { return status_.sessionCount; }
  int dayCount() const { return status_.dayCount; }
  bool dayPassed() const { return status_.dayPassed; }
  // The previous run's last save, as a binary date-time: how long the player was away.
  int64_t closedTime() const { return status_.closedTime; }
  // Whole seconds from closedTime to now; 0 when the clock was set back since, so nothing that
  // advances by the time away ever runs backwards.
  int64_t secondsAway() const;
  bool hideCapacityUI() const { return status_.hideCapacityUI; }
  bool hideDisplayMessage() const { return status_.hideDisplayMessage; }
  bool hideRegisterMessage() const { return status_.hideRegisterMessage; }
  bool hideCashMessage() const { return status_.hideCashMessage; }
  bool hideCustomerBar() const { return status_.hideCustomerBar; }
  bool hidePanCounter() const { return status_.hidePanCounter; }
  bool hideGemCounter() const { return status_.hideGemCounter; }
  // The equipped presents by index; -1 when none.
  int selectedTool() const { return status_.selectedTool - 1; }
  int selectedHat() const { return status_.selectedHat - 1; }
  int selectedJacket() const { return status_.selectedJacket - 1; }

  // Currencies.
  void rewardCoins(float amount);
  void rewardGems(float amount);
  // Raises the gems to `amount`; never lowers them.
  void setGems(float amount);
  // Take what there is, at most `amount`, and return what was taken. Not saved.
  float spendCoins(float amount);
  float spendGems(float amount);

  // Switches.
  void toggleMusic();
  void toggleSound();
  void toggleHaptics();
  // One light pulse when haptics are on.
  void pulseHaptics();
  // Tells the HUD and the settings every current value, once they are listening.
  void systemReady();

  // The rating prompt.
  void declinedToRateApp();
  void acceptedToRateApp();

  // Player level: one step towards `goal`; true when it made a new level.
  bool progressPlayerLevel(int goal);
  int currentPlayerProgress() const { return status_.playerLevelProgress; }
  void debugPlayerLevelUp();

  // First times. The plain ones are saved with the next save.
  bool rewardForCash();
  bool isFirstMenuOpen();
  bool isFirstAwardsOpen();
  bool isFirstGoldPansUnlock();
  // True on every call; marks the flag on the first.
  bool isFirstCashierUnlock();

  // Hints and counters kept hidden until the player meets them.
  void showCapacityUI();
  void showDisplayMessage();
  void showRegisterMessage();
  void showCashMessage();
  void showCustomerBar();
  void showPanCounter();
  void showGemCounter();

  // Presents.
  void setDefaultTool(int tile);
  void setDefaultHat(int tile);
  void setDefaultJacket(int tile);
  void resetPresents();
  bool equippedItem(int num) const;

 private:
  DataStorageType policy() const;
  void raiseCoins();
  void raiseGems();
  static void raise(GameEventBoolSO* signal, bool value);

  Database& database_;
  const plat::Clock& clock_;
  GameStatusLinks links_;
  NoHaptics noHaptics_;
  GameStatus status_;
};

}  // namespace bakery
