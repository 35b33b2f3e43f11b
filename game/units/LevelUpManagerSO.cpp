/*
 * Walks the title list as the player level rises: initialize() finds the place for a given level,
 * then levelUp() moves on and raises a flag that leveledUp() hands out. The popup texts and
 * unlock() read the title found this way, so initialize() must run first.
 */
#include "game/units/LevelUpManagerSO.h"

#include "game/units/IBigOrderJobs.h"
#include "platform/base/Format.h"

namespace bakery {
namespace {
const std::string kEmpty;
}

// With the default values level 1 asks for 20 + 1 * 10 = 30 points and level 5 for 70; zero or
// less gets firstLevel.
int LevelUpManagerSO::goal(int plevel) const {
  return plevel <= 0 ? firstLevel : levelSteps + plevel * levelUpIncrement;
}

int LevelUpManagerSO::initialize(int plevel) {
  currentLevel_ = 0;
  leveledUp_ = false;
  const int n = levelCount();
  lastLevel_ = n <= 1;
  nextLevel_ = n > 1 ? levels[1].level : 0;
  // Searching from the end finds the highest title reached: with thresholds 1, 5 and 10, level 7
  // stops at 5 and the next is 10. If none fits, the first title stays.
  for (int i = n - 1; i >= 0; --i) {
    if (levels[static_cast<size_t>(i)].level > plevel) continue;
    currentLevel_ = i;
    lastLevel_ = i == n - 1;
    if (!lastLevel_) nextLevel_ = levels[static_cast<size_t>(i + 1)].level;
    break;
  }
  return goal(plevel);
}

int LevelUpManagerSO::levelUp(int plevel) {
  // At the last title nextLevel_ keeps its old value, so lastLevel_ is what stops the index
  // running past the list.
  if (plevel >= nextLevel_ && !lastLevel_) {
    leveledUp_ = true;
    currentLevel_ += 1;
    lastLevel_ = currentLevel_ == levelCount() - 1;
    if (!lastLevel_) nextLevel_ = levels[static_cast<size_t>(currentLevel_ + 1)].level;
  }
  return goal(plevel);
}

bool LevelUpManagerSO::leveledUp() {
  const bool was = leveledUp_;
  leveledUp_ = false;
  return was;
}

const PlayerLevelData* LevelUpManagerSO::current() const {
  return currentLevel_ < levelCount() ? &levels[static_cast<size_t>(currentLevel_)] : nullptr;
}

const std::string& LevelUpManagerSO::description() const {
  const PlayerLevelData* c = current();
  return c ? c->name : kEmpty;
}

const std::string& LevelUpManagerSO::jobDescription() const {
  const PlayerLevelData* c = current();
  return c ? c->jobDescription : kEmpty;
}

bool LevelUpManagerSO::amazing() const {
  // Depends on the last title's order being unlocked already, so popup texts read before unlock()
  // still name that title.
  return lastLevel_ && jobManager && jobManager->isUnlocked(currentLevel_);
}

std::string LevelUpManagerSO::descrptionPopup() const {
  return amazing() ? kLastLevelName : description();
}

std::string LevelUpManagerSO::jobDescriptionPopup() const {
  if (amazing()) return kLastLevelDescription;
  const PlayerLevelData* c = current();
  if (c && c->bigOrders) return plat::format(kUnlockedFormat, c->jobDescription);
  return defaultDescription;
}

void LevelUpManagerSO::unlock() {
  if (!jobManager) return;
  // Several titles may have passed before their windows showed (each shows the newest title):
  // every reached title's order is unlocked, none twice.
  for (int i = 0; i <= currentLevel_ && i < levelCount(); ++i)
    if (levels[static_cast<size_t>(i)].bigOrders && !jobManager->isUnlocked(i))
      jobManager->unlockJob(i);
}

}  // namespace bakery
