#pragma once

#include <string>
#include <vector>

#include "game/units/PlayerLevelData.h"
#include "platform/scene/Object.h"

namespace bakery {

class IBigOrderJobs;

// The baker's titles over the player levels: which one is current, when the next comes, and the
// points a level asks for. Rebuilt from the stored level at every start.
class LevelUpManagerSO : public plat::Object {
 public:
  static constexpr const char* kLastLevelName = "YOU ARE AMAZING!";
  static constexpr const char* kUnlockedFormat = "{0} Unlocked!";
  static constexpr const char* kLastLevelDescription = "";

  int firstLevel = 30;
  int levelSteps = 20;
  int levelUpIncrement = 10;
  std::string defaultDescription = "Respected by bakers around the world";
  std::vector<PlayerLevelData> levels;  // ordered by level
  IBigOrderJobs* jobManager = nullptr;

  // `plevel` is the displayed level (stored level + 1). Both return the goal of that level.
  int initialize(int plevel);
  // At most one title per call, however many thresholds the level passed.
  int levelUp(int plevel);
  int goal(int plevel) const;
  // True once after a new title was reached.
  bool leveledUp();

  const std::string& description() const;
  const std::string& jobDescription() const;
  std::string descrptionPopup() const;
  std::string jobDescriptionPopup() const;
  // Unlocks the current title's order, and that of any title reached before it still locked.
  void unlock();
  const PlayerLevelData& levelInfo(int ix) const { return levels.at(static_cast<size_t>(ix)); }
  int levelCount() const { return static_cast<int>(levels.size()); }

  int currentLevel() const { return currentLevel_; }
  int nextLevel() const { return nextLevel_; }
  bool lastLevel() const { return lastLevel_; }

 private:
  bool amazing() const;
  const PlayerLevelData* current() const;

  int currentLevel_ = 0;
  int nextLevel_ = 0;
  bool lastLevel_ = false;
  bool leveledUp_ = false;
};

}  // namespace bakery
