/*
 * Runs the window in which single orders pay coins and a batch of them pays gems. onCreate() takes
 * the job pointers and a copy of the batch from the jobs manager, and rows name a job by its index
 * in that list. Each payout is first checked against the manager, then paid through the game
 * status, then reported back to the manager. A claimed order also renews the batch panel.
 */
#include "game/progression/BigOrdersPopup.h"

#include "game/progression/JobElement.h"
#include "game/progression/JobsManagerSO.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/ui/UIButton.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"

namespace bakery {

BigOrdersPopup::BigOrdersPopup(PopupWindow::Links window, Grid grid, Links links)
    : ItemSelector(window, std::move(grid)), links_(std::move(links)), batchView_(links_.batch) {}

void BigOrdersPopup::onCreate() {
  JobsManagerSO* m = links_.jobsManager;
  if (m) {
    jobs_ = m->list();
    batch_ = m->currentBatch();
  }
  showBatch();
  initialize(0, static_cast<int>(jobs_.size()));
  // The counters stay in view while the rewards are collected; each gets its own way back.
  const HUDBehaviorSO* counters[] = {links_.coinCounterBehavior, links_.gemCounterBehavior};
  for (int i = 0; i < 2; ++i)
    if (counters[i]) counterBehavior_[i] = counters[i]->value;
  // A separate pass, after both values are kept: if both pointers were the same object, a single
  // loop would keep RemainVisible as the second value and close() would put that back.
  for (HUDBehaviorSO* b : {links_.coinCounterBehavior, links_.gemCounterBehavior})
    if (b) b->value = HUDBehavior::RemainVisible;
  show();
}

void BigOrdersPopup::showBatch() {
  // Progress past the goal still counts as complete.
  const bool complete = batch_.goal <= batch_.progress;
  batchView_.setTexts("", batch_.description);
  batchView_.setProgress(plat::format("{0}/{1}", batch_.progress, batch_.goal),
                         batch_.goal > 0 ? batch_.progress / batch_.goal : 0.0f);
  batchView_.setReward(plat::format(kRewardFormat, batch_.reward));
  batchView_.setComplete(complete, links_.colors);
}

void BigOrdersPopup::prepareIcon(plat::GameObject& icon, int ix) {
  // An index outside the list still reaches the row, with a null job.
  if (auto* e = icon.getComponent<JobElement>())
    e->initialize(this, ix, ix >= 0 && ix < static_cast<int>(jobs_.size()) ? jobs_[ix] : nullptr);
}

bool BigOrdersPopup::claimReward(int ix) {
  JobsManagerSO* m = links_.jobsManager;
  if (!m || closing() || ix < 0 || ix >= static_cast<int>(jobs_.size())) return false;
  Job& job = *jobs_[static_cast<size_t>(ix)];
  // Only a completed order still waiting pays: a second tap, or a stale entry, pays nothing.
  if (!job.unclaimed || !m->claimable(job)) return false;
  // The reward is read before the job goes to claimed().
  if (links_.gameStatus) links_.gameStatus->rewardCoins(static_cast<float>(job.unclaimedReward));
  batch_ = m->claimed(job);
  batch_.description = m->currentBatch().description;
  showBatch();
  refresh();
  return true;
}

void BigOrdersPopup::ordersCompleted() {
  JobsManagerSO* m = links_.jobsManager;
  if (!m || closing()) return;
  // Judged on the saved header, not on what the window showed when it opened.
  const Job header = m->currentBatch();
  if (header.goal > header.progress) return;
  if (links_.gameStatus) links_.gameStatus->rewardGems(static_cast<float>(header.reward));
  // batch_ is left alone here, so the panel keeps the paid batch's numbers beside the check mark;
  // another call is measured against the manager's header again.
  m->claimedBatch();
  batchView_.showCheck(true);
  batchView_.showReward(false);
  if (UIButton* b = batchView_.button.get()) b->enable(false);
}

void BigOrdersPopup::refreshJob(int ix) {
  JobsManagerSO* m = links_.jobsManager;
  if (!m || ix < 0 || ix >= static_cast<int>(jobs_.size())) return;
  m->jobInfo(jobs_[static_cast<size_t>(ix)]->id);
}

void BigOrdersPopup::close() {
  HUDBehaviorSO* counters[] = {links_.coinCounterBehavior, links_.gemCounterBehavior};
  for (int i = 0; i < 2; ++i)
    if (counters[i]) counters[i]->value = counterBehavior_[i];
  shutdown();
  hide();
}

}  // namespace bakery
