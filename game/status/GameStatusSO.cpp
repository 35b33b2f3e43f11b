#include "game/status/GameStatusSO.h"

#include "game/records/RecordNames.h"
#include "game/save/VariableDataStorageTypeSO.h"
#include "game/status/GameStatusReportSO.h"
#include "platform/storage/Clock.h"
#include "platform/storage/DateTicks.h"

namespace bakery {

namespace {
constexpr const char* kName = record_names::kGameStatus;
}

GameStatusSO::GameStatusSO(Database& database, const plat::Clock& clock, GameStatusLinks links)
    : database_(database), clock_(clock), links_(links) {}

void GameStatusSO::setLinks(GameStatusLinks links) {
  links_ = links;
}

DataStorageType GameStatusSO::policy() const {
  return links_.storageType ? links_.storageType->value : DataStorageType::LoadAndSave;
}

// ---- loading and saving ------------------------------------------------------------------------

void GameStatusSO::save() {
  if (policy() != DataStorageType::LoadAndSave) return;
  status_.lastSave = plat::ticks::toBinaryLocal(clock_.localNow(), clock_.utcOffset());
  database_.save(kName, kRecordIndex, status_);
}

bool GameStatusSO::newGame() const {
  return database_.count(kName) == 0;
}

void GameStatusSO::load() {
  GameStatus loaded;
  bool stored = false;
  if (policy() != DataStorageType::Disabled && database_.count(kName) > 0) {
    // A missing or undecodable entry is a new game; the database keeps a damaged one's text.
    stored = database_.loadInto(kName, kRecordIndex, loaded) == Database::LoadOutcome::Loaded;
  }
  const int64_t today = plat::ticks::toFileTime(clock_.today());

  if (stored) {
    status_ = loaded;
    status_.sessionCount = loaded.sessionCount + 1;
  } else {
    status_ = GameStatus{};
    status_.previousSession = today;
    status_.lastSave = today;
  }
  // The time away is measured from the last save of the previous run, so take it before the
  // day's own save below replaces it. A new game has no previous run: it was "closed" now. So was
  // a save whose last save is no binary date-time (0, or a file time): read as one it would be
  // centuries away.
  const int64_t now = plat::ticks::toBinaryLocal(clock_.localNow(), clock_.utcOffset());
  status_.closedTime =
      stored && plat::ticks::isBinaryLocal(loaded.lastSave) ? loaded.lastSave : now;

  // previousSession is a midnight, so "today is a later date" is a plain comparison; it also
  // stays well defined for a hand-edited value far out of range.
  if (today > status_.previousSession) {
    status_.dayCount += 1;
    status_.dayPassed = true;
    status_.previousSession = today;
    save();
  } else {
    status_.dayPassed = false;
    // The clock went back past the last counted day: follow it, or a clock that once ran years
    // ahead would count no new day until the calendar caught up. Saved with the next save.
    if (today < status_.previousSession) status_.previousSession = today;
  }
}

int64_t GameStatusSO::secondsAway() const {
  const auto closed = plat::ticks::fromBinary(status_.closedTime, clock_);
  if (!closed) return 0;
  const int64_t away = clock_.localNow() - closed.value().ticks;
  return away > 0 ? away / plat::ticks::kPerSecond : 0;
}

// ---- currencies --------------------------------------------------------------------------------

void GameStatusSO::raiseCoins() {
  if (links_.coinsUpdated) links_.coinsUpdated->rise(status_.coins);
}

void GameStatusSO::raiseGems() {
  if (links_.gemsUpdated) links_.gemsUpdated->rise(status_.gems);
}

void GameStatusSO::raise(GameEventBoolSO* signal, bool value) {
  if (signal) signal->rise(value);
}

void GameStatusSO::rewardCoins(float amount) {
  const float boosted = coinBoost > 1.0f ? amount * coinBoost : amount;
  status_.coins += boosted;
  status_.totalEarnings += boosted;
  raiseCoins();
  save();
}

void GameStatusSO::rewardGems(float amount) {
  status_.gems += amount;
  raiseGems();
  save();
}

void GameStatusSO::setGems(float amount) {
  if (!(amount > status_.gems)) return;
  status_.gems = amount;
  raiseGems();
  save();
}

float GameStatusSO::spendCoins(float amount) {
  const float taken = status_.coins >= amount ? amount : status_.coins;
  status_.coins -= taken;
  raiseCoins();
  if (links_.report) links_.report->spentCoins(taken);
  return taken;
}

float GameStatusSO::spendGems(float amount) {
  const float taken = status_.gems >= amount ? amount : status_.gems;
  status_.gems -= taken;
  raiseGems();
  return taken;
}

// ---- switches ----------------------------------------------------------------------------------

void GameStatusSO::toggleMusic() {
  status_.music = !status_.music;
  raise(links_.useMusicToggled, status_.music);
  save();
}

void GameStatusSO::toggleSound() {
  status_.sound = !status_.sound;
  raise(links_.useSoundToggled, status_.sound);
  save();
}

void GameStatusSO::toggleHaptics() {
  status_.haptics = !status_.haptics;
  raise(links_.useHapticsToggled, status_.haptics);
  save();
}

void GameStatusSO::pulseHaptics() {
  if (!status_.haptics) return;
  (links_.haptics ? *links_.haptics : static_cast<IHaptics&>(noHaptics_)).lightImpact();
}

void GameStatusSO::systemReady() {
  raiseCoins();
  raiseGems();
  raise(links_.useMusicToggled, status_.music);
  raise(links_.useHapticsToggled, status_.haptics);
  raise(links_.useSoundToggled, status_.sound);
}

// ---- rating ------------------------------------------------------------------------------------

void GameStatusSO::declinedToRateApp() {
  status_.appRateDeclines += 1;
  save();
}

void GameStatusSO::acceptedToRateApp() {
  status_.appRated = true;
  save();
}

// ---- player level ------------------------------------------------------------------------------

bool GameStatusSO::progressPlayerLevel(int goal) {
  status_.playerLevelProgress += 1;
  const bool levelUp = status_.playerLevelProgress >= goal;
  if (levelUp) {
    status_.playerLevel += 1;
    status_.playerLevelProgress = 0;
  }
  save();
  return levelUp;
}

void GameStatusSO::debugPlayerLevelUp() {
  status_.playerLevel += 1;
  save();
}

// ---- first times -------------------------------------------------------------------------------

bool GameStatusSO::rewardForCash() {
  if (status_.gotFirstCash || status_.coins == 0.0f) return false;
  status_.gotFirstCash = true;
  save();
  return true;
}

namespace {
bool firstTime(bool& flag) {
  if (flag) return false;
  flag = true;
  return true;
}
}  // namespace

bool GameStatusSO::isFirstMenuOpen() {
  return firstTime(status_.gotFirstMenu);
}
bool GameStatusSO::isFirstAwardsOpen() {
  return firstTime(status_.gotFirstAwards);
}
bool GameStatusSO::isFirstGoldPansUnlock() {
  return firstTime(status_.gotFirstGoldPans);
}

bool GameStatusSO::isFirstCashierUnlock() {
  status_.gotFirstCashier = true;
  return true;
}

// ---- hidden hints ------------------------------------------------------------------------------

void GameStatusSO::showCapacityUI() {
  status_.hideCapacityUI = false;
  save();
}

void GameStatusSO::showDisplayMessage() {
  status_.hideDisplayMessage = false;
  save();
}

void GameStatusSO::showRegisterMessage() {
  status_.hideRegisterMessage = false;
}
void GameStatusSO::showCashMessage() {
  status_.hideCashMessage = false;
}
void GameStatusSO::showCustomerBar() {
  status_.hideCustomerBar = false;
}
void GameStatusSO::showPanCounter() {
  status_.hidePanCounter = false;
}
void GameStatusSO::showGemCounter() {
  status_.hideGemCounter = false;
}

// ---- presents ----------------------------------------------------------------------------------

void GameStatusSO::setDefaultTool(int tile) {
  status_.selectedTool = tile + 1;
  save();
}

void GameStatusSO::setDefaultHat(int tile) {
  status_.selectedHat = tile + 1;
}
void GameStatusSO::setDefaultJacket(int tile) {
  status_.selectedJacket = tile + 1;
}

void GameStatusSO::resetPresents() {
  status_.selectedTool = 0;
  status_.selectedHat = 0;
  status_.selectedJacket = 0;
  save();
}

bool GameStatusSO::equippedItem(int num) const {
  const int stored = num + 1;
  return status_.selectedHat == stored || status_.selectedJacket == stored ||
         status_.selectedTool == stored;
}

}  // namespace bakery
