#pragma once

#include "game/progression/JobColors.h"
#include "game/progression/JobView.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/tween/TweenId.h"

namespace plat {
class Graphic;
}

namespace bakery {

class AwardsPopup;
class Goal;

// One goal of the Awards window: its medal, what it asks and how far, its gems and the collect
// button, or the check mark once collected.
class AwardElement : public plat::Component {
 public:
  struct Links {
    JobView::Parts view;
    plat::Graphic* medal = nullptr;
    plat::Graphic* flash = nullptr;
    JobColors colors;
    float flashTime = 1.0f;
  };

  explicit AwardElement(Links links);

  void initialize(AwardsPopup* wnd, int ix, const Goal& goal);
  // The collect button.
  void claimReward();
  int index() const { return ix_; }

 private:
  void flash();

  Links links_;
  JobView view_;
  plat::Weak<plat::Graphic> medal_, flash_;
  plat::Weak<AwardsPopup> window_;
  int ix_ = 0;
  plat::TweenId flashTween_;
};

}  // namespace bakery
