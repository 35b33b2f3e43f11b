#pragma once

#include <cstdint>

#include "game/records/RecordFields.h"

namespace bakery {

// The player's currencies, switches and counters: everything not tied to a floor. The defaults are
// a new game's, except the two dates, which only the clock can supply.
class GameStatus : public RecordOf<GameStatus> {
 public:
  static constexpr const char* kTypeName = "GameStatus";

  float coins = 0;
  float totalEarnings = 0;
  bool gotFirstCash = false;
  bool gotFirstMenu = false;
  bool gotFirstAwards = false;
  bool gotFirstGoldPans = false;
  bool gotFirstCashier = false;
  std::int32_t selectedTool = 0;  // index + 1; 0 = none
  std::int32_t selectedHat = 0;
  std::int32_t selectedJacket = 0;
  float gems = 0;
  bool music = true;
  bool sound = true;
  bool haptics = true;
  std::int32_t appRateDeclines = 0;
  bool appRated = false;
  std::int32_t playerLevel = 0;
  std::int32_t playerLevelProgress = 0;
  std::int64_t previousSession = 0;  // file time of the last day counted as played
  std::int64_t lastSave = 0;         // binary date-time of the last save
  std::int32_t sessionCount = 0;
  std::int32_t dayCount = 0;
  bool hideCapacityUI = true;
  bool hideDisplayMessage = true;
  bool hideRegisterMessage = true;
  bool hideCashMessage = true;
  bool hideCustomerBar = true;
  bool hidePanCounter = true;
  bool hideGemCounter = true;

  // Working state of the current run, never saved.
  bool dayPassed = false;
  std::int64_t closedTime = 0;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("coins", s.coins, limits::kAmount);
    v("totalEarnings", s.totalEarnings, limits::kAmount);
    v("gotFirstCash", s.gotFirstCash);
    v("gotFirstMenu", s.gotFirstMenu);
    v("gotFirstAwards", s.gotFirstAwards);
    v("gotFirstGoldPans", s.gotFirstGoldPans);
    v("gotFirstCashier", s.gotFirstCashier);
    v("selectedTool", s.selectedTool, limits::kIndex);
    v("selectedHat", s.selectedHat, limits::kIndex);
    v("selectedJacket", s.selectedJacket, limits::kIndex);
    v("gems", s.gems, limits::kAmount);
    v("music", s.music);
    v("sound", s.sound);
    v("haptics", s.haptics);
    v("appRateDeclines", s.appRateDeclines, limits::kCount);
    v("appRated", s.appRated);
    v("playerLevel", s.playerLevel, limits::kLevel);
    v("playerLevelProgress", s.playerLevelProgress, limits::kCount);
    v("previousSession", s.previousSession);
    v("lastSave", s.lastSave);
    v("sessionCount", s.sessionCount, limits::kCount);
    v("dayCount", s.dayCount, limits::kCount);
    v("hideCapacityUI", s.hideCapacityUI);
    v("hideDisplayMessage", s.hideDisplayMessage);
    v("hideRegisterMessage", s.hideRegisterMessage);
    v("hideCashMessage", s.hideCashMessage);
    v("hideCustomerBar", s.hideCustomerBar);
    v("hidePanCounter", s.hidePanCounter);
    v("hideGemCounter", s.hideGemCounter);
  }
};

}  // namespace bakery
