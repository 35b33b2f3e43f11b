/*
 * Shows the award goals as a grid of rows and passes each claim to the award manager. onCreate()
 * takes a snapshot of the goals, and the rows refer to it by index. A claim marks the snapshot
 * without sorting it again, so the indexes held by other rows stay valid. The gem counter is kept
 * in view until close() puts its earlier behavior back.
 */
#include "game/progression/AwardsPopup.h"

#include "game/progression/AwardElement.h"
#include "game/progression/AwardManagerSO.h"
#include "game/services/Analytics.h"
#include "game/status/GameStatusSO.h"
#include "game/units/LevelUpManagerSO.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace bakery {

AwardsPopup::AwardsPopup(PopupWindow::Links window, Grid grid, Links links)
    : ItemSelector(window, std::move(grid)),
      links_(std::move(links)),
      medalCount_(links_.medalCount) {}

void AwardsPopup::onCreate() {
  if (AwardManagerSO* m = links_.awardManager) {
    goals_ = m->rewardList();
    medals_ = m->claimedCount();
  }
  showMedals();
  if (GameStatusSO* gs = links_.gameStatus) {
    const int level = gs->playerLevel();
    // Levels count from 0 inside, so level 4 is shown as 5.
    if (links_.playerLevel) links_.playerLevel->setText(plat::format(kLevelFormat, level + 1));
    const int goal = links_.levelUpManager ? links_.levelUpManager->goal(level) : 0;
    const int progress = gs->currentPlayerProgress();
    // Both numbers are shown tenfold: progress 7 of 20 reads 70/200 XP, while the bar gets 0.35.
    if (links_.xp) links_.xp->setText(plat::format(kXpFormat, 10 * progress, 10 * goal));
    if (links_.fillBar)
      links_.fillBar->setFillAmount(goal > 0 ? static_cast<float>(progress) / goal : 0.0f);
  }
  // prepareIcon() reads goals_, so the list has to be filled before this.
  initialize(0, static_cast<int>(goals_.size()));
  if (HUDBehaviorSO* b = links_.gemCounterBehavior) {
    gemBehavior_ = b->value;
    b->value = HUDBehavior::RemainVisible;
  }
  show();
  if (links_.gameStatus && links_.analytics && links_.gameStatus->isFirstAwardsOpen())
    links_.analytics->openFirstAward(links_.highestFloor ? links_.highestFloor() : 0);
}

void AwardsPopup::showMedals() {
  if (plat::Label* l = medalCount_.get()) l->setText(plat::format("{0}", medals_));
}

void AwardsPopup::prepareIcon(plat::GameObject& icon, int ix) {
  if (ix < 0 || ix >= static_cast<int>(goals_.size())) return;
  if (auto* e = icon.getComponent<AwardElement>())
    e->initialize(this, ix, goals_[static_cast<std::size_t>(ix)]);
}

bool AwardsPopup::claimReward(int ix) {
  AwardManagerSO* m = links_.awardManager;
  if (!m || closing() || ix < 0 || ix >= static_cast<int>(goals_.size())) return false;
  // The manager judges the saved record: a current goal, a collected one or a second tap pays
  // nothing.
  if (!m->collect(goals_[static_cast<std::size_t>(ix)].slot)) return false;
  // Marked before refresh(), so a row prepared again shows the check mark instead of the button.
  goals_[static_cast<std::size_t>(ix)].claimed = true;
  medals_ += 1;
  showMedals();
  refresh();
  return true;
}

// Rows use this to tell completed records, whose slot lies above it, from current goals.
int AwardsPopup::awardCount() const {
  return links_.awardManager ? links_.awardManager->awardCount() : 0;
}

void AwardsPopup::close() {
  if (HUDBehaviorSO* b = links_.gemCounterBehavior) b->value = gemBehavior_;
  shutdown();
  hide();
}

}  // namespace bakery
