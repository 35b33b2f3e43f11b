#pragma once

#include <functional>
#include <vector>

#include "game/progression/JobColors.h"
#include "game/records/Goal.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/ui/ItemSelector.h"
#include "platform/scene/Weak.h"

namespace plat {
class Label;
class UiImage;
}  // namespace plat

namespace bakery {

class Analytics;
class AwardManagerSO;
class GameStatusSO;
class LevelUpManagerSO;

// The Awards window: the medals collected and the player's level over the list of goals, the
// ones to collect first.
class AwardsPopup : public ItemSelector {
 public:
  static constexpr const char* kRewardFormat = "<sprite=1> {0}";
  static constexpr const char* kLevelFormat = "关卡 {0}";
  static constexpr const char* kXpFormat = "{0}/{1} XP";
  static constexpr const char* kDone = "完成";

  struct Links {
    AwardManagerSO* awardManager = nullptr;
    GameStatusSO* gameStatus = nullptr;
    const LevelUpManagerSO* levelUpManager = nullptr;
    Analytics* analytics = nullptr;  // the first opening
    std::function<int()> highestFloor;
    plat::Label* medalCount = nullptr;
    plat::Label* playerLevel = nullptr;
    plat::Label* xp = nullptr;
    plat::UiImage* fillBar = nullptr;
    JobColors colors;
    HUDBehaviorSO* gemCounterBehavior = nullptr;
  };

  AwardsPopup(PopupWindow::Links window, Grid grid, Links links);

  void close();
  // An entry's collect button; false when the goal was not one to collect.
  bool claimReward(int ix);

  const std::vector<Goal>& goals() const { return goals_; }
  int medals() const { return medals_; }
  int awardCount() const;

  void onCreate() override;

 protected:
  void prepareIcon(plat::GameObject& icon, int ix) override;
  void shutdownIcon(plat::GameObject&) override {}

 private:
  void showMedals();

  Links links_;
  plat::Weak<plat::Label> medalCount_;
  std::vector<Goal> goals_;
  int medals_ = 0;
  HUDBehavior gemBehavior_ = HUDBehavior::Normal;
};

}  // namespace bakery
