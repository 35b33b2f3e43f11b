/*
 * Draws one Job in one of four looks, tested in initialize() in this order: locked, waiting to be
 * collected, open, cooling. While the job cools, a callback hung on its tick calls timer(), which
 * redraws the countdown and goes back to initialize() once the time is below zero. A collect goes
 * to the window first, and the entry changes only if the window accepts it.
 */
#include "game/progression/JobElement.h"

#include <cmath>

#include "game/progression/BigOrdersPopup.h"
#include "game/records/Job.h"
#include "game/ui/AmountText.h"
#include "platform/base/Ease.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace bakery {

// 125.9 seconds gives 2 minutes and a remainder of 5.9, cut to "2m 5s".
std::string JobElement::timeLeft(float timer) {
  const float minutes = std::floor(timer / 60.0f);
  const int seconds = static_cast<int>(timer - 60.0f * minutes);
  return plat::format(kTimeFormat, static_cast<int>(minutes), seconds);
}

void JobElement::initialize(BigOrdersPopup* wnd, int ix, Job* jb) {
  // An entry reused for another job must let go of the old one, whose ticks would otherwise drive
  // this entry's countdown too.
  if (job_ && job_ != jb) job_->tick = nullptr;
  window_.reset(wnd);
  ix_ = ix;
  job_ = jb;
  if (!jb) return;
  jb->tick = nullptr;
  const auto active = [](const plat::Weak<plat::GameObject>& o, bool on) {
    if (plat::GameObject* g = o.get()) g->setActive(on);
  };
  if (!jb->unlocked) {
    active(shadow, false);
    active(activeView, false);
    active(lockedView, true);
    if (plat::Label* l = lockedName.get()) l->setText(jb->name);
    if (plat::Label* l = lockedDescription.get()) l->setText(jb->description);
    return;
  }
  active(shadow, true);
  active(activeView, true);
  active(lockedView, false);
  const std::string coin = coinCountIcon ? coinCountIcon->value : "";
  // Tested before available, because the title's next order may already be cooling or open while a
  // completed one waits.
  if (jb->unclaimed) {
    view.showReward(true);
    view.showCheck(false);
    view.setTexts(jb->unclaimedName, jb->unclaimedDescrip);
    view.setProgress(plat::format("{0}/{1}", jb->unclaimedGoal, jb->unclaimedGoal), 1.0f);
    view.setReward(plat::format("{0} {1}", coin,
                                amountText(static_cast<float>(jb->unclaimedReward), options)));
    view.setComplete(true, colors);
  } else if (jb->available) {
    view.showCheck(false);
    view.showReward(true);
    view.setTexts(jb->name, jb->description);
    view.setProgress(plat::format("{0}/{1}", jb->progress, jb->goal),
                     jb->goal > 0 ? jb->progress / jb->goal : 0.0f);
    view.setReward(
        plat::format("{0} {1}", coin, amountText(static_cast<float>(jb->reward), options)));
    view.setComplete(false, colors);
  } else {
    view.showCheck(false);
    view.showReward(false);
    view.setTexts(jb->name, jb->description);
    view.setProgress("", 0.0f);
    // Cooling has nothing to collect: the look of an open order, its button off (an entry
    // just collected would otherwise keep the look of a waiting one).
    view.setComplete(false, colors);
    // The callback is stored in the job, not here, so it holds the entry weakly and does nothing
    // once that is gone.
    plat::Weak<JobElement> self(this);
    jb->tick = [self] {
      if (JobElement* e = self.get()) e->timer();
    };
    timer();
  }
}

void JobElement::timer() {
  Job* jb = job_;
  if (!jb) return;
  // This can run inside the job's own tick, so clearing it relies on the caller running a copy, as
  // JobsManagerSO::move() does.
  if (jb->timer < 0.0f) {
    jb->tick = nullptr;
    BigOrdersPopup* w = window_.get();
    if (w) w->refreshJob(ix_);
    initialize(w, ix_, jb);
    return;
  }
  // The bar shows the time already served: with 150 of 600 seconds left it is 0.75 full.
  view.setProgress(timeLeft(jb->timer),
                   jb->timeOut > 0 ? (jb->timeOut - jb->timer) / jb->timeOut : 0.0f);
}

void JobElement::claimReward() {
  BigOrdersPopup* w = window_.get();
  if (!w || !job_ || !job_->unclaimed) return;
  if (!w->claimReward(ix_)) return;
  // Cleared before the redraw, or initialize() would choose the waiting look again.
  job_->unclaimed = false;
  initialize(w, ix_, job_);
  flash();
}

void JobElement::flash() {
  plat::Graphic* g = flashGraphic.get();
  if (!g || !tweens_) return;
  // Two flashes running at once would both write the alpha.
  tweens_->cancel(flashTween_);
  plat::Weak<plat::Graphic> weak(g);
  flashTween_ = tweens_->value(gameObject(), 1.0f, 0.0f, flashTime)
                    .ease(plat::Ease::OutQuad)
                    .onUpdate([weak](const float& t) {
                      if (plat::Graphic* f = weak.get()) f->setColor(plat::Color(1, 1, 1, t));
                    })
                    .id();
}

void JobElement::onCreate() {
  tweens_ = &need<plat::Tweens>();
}

void JobElement::onDisable() {
  if (job_) job_->tick = nullptr;
}

}  // namespace bakery
