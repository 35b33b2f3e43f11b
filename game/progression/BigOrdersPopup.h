#pragma once

#include <vector>

#include "game/progression/JobColors.h"
#include "game/progression/JobView.h"
#include "game/records/Job.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/ui/ItemSelector.h"

namespace bakery {

class GameStatusSO;
class HUDBehaviorSO;
class JobsManagerSO;

// The Big Orders window: the batch at the top (how many orders it needs, the gems it pays and
// its collect button) over the list of every title's order.
class BigOrdersPopup : public ItemSelector {
 public:
  static constexpr const char* kRewardFormat = "<sprite=1> {0}";

  struct Links {
    JobsManagerSO* jobsManager = nullptr;
    GameStatusSO* gameStatus = nullptr;
    JobView::Parts batch;  // the batch's panel
    JobColors colors;
    HUDBehaviorSO* coinCounterBehavior = nullptr;
    HUDBehaviorSO* gemCounterBehavior = nullptr;
  };

  BigOrdersPopup(PopupWindow::Links window, Grid grid, Links links);

  void close();
  // The batch's collect button: the gems, once, and on to the next batch.
  void ordersCompleted();
  // An entry's collect button; false when there was nothing to collect.
  bool claimReward(int ix);
  void refreshJob(int ix);

  const std::vector<Job*>& jobs() const { return jobs_; }
  const Job& batch() const { return batch_; }

  void onCreate() override;

 protected:
  void prepareIcon(plat::GameObject& icon, int ix) override;
  void shutdownIcon(plat::GameObject&) override {}

 private:
  void showBatch();

  Links links_;
  JobView batchView_;
  std::vector<Job*> jobs_;
  Job batch_;
  HUDBehavior counterBehavior_[2] = {HUDBehavior::Normal, HUDBehavior::Normal};
};

}  // namespace bakery
