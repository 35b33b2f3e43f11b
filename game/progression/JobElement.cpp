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

JobElement::JobElement(Links links)
    : links_(std::move(links)),
      view_(links_.view),
      shadow_(links_.shadow),
      activeView_(links_.activeView),
      lockedView_(links_.lockedView),
      lockedName_(links_.lockedName),
      lockedDescription_(links_.lockedDescription),
      flash_(links_.flash) {}

std::string JobElement::timeLeft(float timer) {
  const float minutes = std::floor(timer / 60.0f);
  const int seconds = static_cast<int>(timer - 60.0f * minutes);
  return plat::format(kTimeFormat, static_cast<int>(minutes), seconds);
}

void JobElement::initialize(BigOrdersPopup* wnd, int ix, Job* jb) {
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
    active(shadow_, false);
    active(activeView_, false);
    active(lockedView_, true);
    if (plat::Label* l = lockedName_.get()) l->setText(jb->name);
    if (plat::Label* l = lockedDescription_.get()) l->setText(jb->description);
    return;
  }
  active(shadow_, true);
  active(activeView_, true);
  active(lockedView_, false);
  const std::string coin = links_.coinCountIcon ? links_.coinCountIcon->value : "";
  if (jb->unclaimed) {
    view_.showReward(true);
    view_.showCheck(false);
    view_.setTexts(jb->unclaimedName, jb->unclaimedDescrip);
    view_.setProgress(plat::format("{0}/{1}", jb->unclaimedGoal, jb->unclaimedGoal), 1.0f);
    view_.setReward(plat::format(
        "{0} {1}", coin, amountText(static_cast<float>(jb->unclaimedReward), links_.options)));
    view_.setComplete(true, links_.colors);
  } else if (jb->available) {
    view_.showCheck(false);
    view_.showReward(true);
    view_.setTexts(jb->name, jb->description);
    view_.setProgress(plat::format("{0}/{1}", jb->progress, jb->goal),
                      jb->goal > 0 ? jb->progress / jb->goal : 0.0f);
    view_.setReward(
        plat::format("{0} {1}", coin, amountText(static_cast<float>(jb->reward), links_.options)));
    view_.setComplete(false, links_.colors);
  } else {
    view_.showCheck(false);
    view_.showReward(false);
    view_.setTexts(jb->name, jb->description);
    view_.setProgress("", 0.0f);
    // Cooling has nothing to collect: the look of an open order, its button off (an entry
    // just collected would otherwise keep the look of a waiting one).
    view_.setComplete(false, links_.colors);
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
  if (jb->timer < 0.0f) {
    jb->tick = nullptr;
    BigOrdersPopup* w = window_.get();
    if (w) w->refreshJob(ix_);
    initialize(w, ix_, jb);
    return;
  }
  view_.setProgress(timeLeft(jb->timer),
                    jb->timeOut > 0 ? (jb->timeOut - jb->timer) / jb->timeOut : 0.0f);
}

void JobElement::claimReward() {
  BigOrdersPopup* w = window_.get();
  if (!w || !job_ || !job_->unclaimed) return;
  if (!w->claimReward(ix_)) return;
  job_->unclaimed = false;
  initialize(w, ix_, job_);
  flash();
}

void JobElement::flash() {
  plat::Graphic* g = flash_.get();
  auto* tweens = scene().service<plat::Tweens>();
  if (!g || !tweens) return;
  tweens->cancel(flashTween_);
  plat::Weak<plat::Graphic> weak(g);
  flashTween_ = tweens->value(gameObject(), 1.0f, 0.0f, links_.flashTime)
                    .ease(plat::Ease::OutQuad)
                    .onUpdate([weak](const float& t) {
                      if (plat::Graphic* f = weak.get()) f->setColor(plat::Color(1, 1, 1, t));
                    })
                    .id();
}

void JobElement::onDisable() {
  if (job_) job_->tick = nullptr;
}

}  // namespace bakery
