/*
 * Keeps a HUD card in step with the jobs manager's current order. jobUpdate() fetches that order,
 * turns the card on or off and picks the open or completed view; collect() pays the coins and
 * reports the claim. Two flags decide what is seen: active_ says there is an order to show,
 * visible_ that no popup is open, and the card is brought to full size only when both hold.
 */
#include "game/progression/CurrentJobInfo.h"

#include "game/progression/JobsManagerSO.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/UI.h"
#include "platform/base/Ease.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace bakery {

CurrentJobInfo::CurrentJobInfo(Links links)
    : links_(std::move(links)),
      activeView_(links_.activeView),
      completedView_(links_.completedView),
      description_(links_.description),
      reward_(links_.reward),
      progress_(links_.progress) {}

void CurrentJobInfo::onCreate() {
  const float s = UI::designerScale(scene());
  fullScale_ = glm::vec3(s * links_.scale);
  if (auto* rt = gameObject().getComponent<plat::RectTransform>())
    rt->setAnchoredPosition(rt->anchoredPosition() * s);
  // Starts at zero size, so the first activate() makes the card grow in.
  transform().setLocalScale(glm::vec3(0.0f));
  visible_ = true;
  active_ = false;
}

void CurrentJobInfo::showCard(bool on) {
  auto* tweens = scene().service<plat::Tweens>();
  const glm::vec3 to = on ? fullScale_ : glm::vec3(0.0f);
  if (!tweens) {
    transform().setLocalScale(to);
    return;
  }
  // A card still growing when a popup opens would otherwise have two tweens on its scale.
  tweens->cancel(tween_);
  tween_ = tweens->scale(gameObject(), to, kShowTime)
               .ease(on ? plat::Ease::OutBack : plat::Ease::InQuad)
               .id();
}

void CurrentJobInfo::popupStatusChanged(bool popup) {
  visible_ = !popup;
  if (active_) showCard(!popup);
}

void CurrentJobInfo::activate() {
  active_ = true;
  // Under a popup only the flag changes; popupStatusChanged(false) shows the card later.
  if (visible_) showCard(true);
}

void CurrentJobInfo::deactivate() {
  active_ = false;
  if (visible_) showCard(false);
}

void CurrentJobInfo::progress(float prog) {
  if (plat::UiImage* p = progress_.get()) p->setFillAmount(prog);
}

void CurrentJobInfo::jobUpdate() {
  JobsManagerSO* m = links_.jobsManager;
  std::string name;
  job_ = m ? m->currentJob(name) : std::nullopt;
  if (!job_) {
    if (active_) deactivate();
    return;
  }
  // Only on the change, so further updates do not start the opening again.
  if (!active_) activate();
  const bool open = job_->goal > job_->progress;
  if (plat::GameObject* v = activeView_.get()) v->setActive(open);
  if (plat::GameObject* v = completedView_.get()) v->setActive(!open);
  if (open) {
    if (plat::Label* l = description_.get())
      l->setText(plat::format(kScoopFormat, job_->goal, name));
    // The goal is above the progress here, so with progress from 0 up the divisor cannot be 0.
    progress(job_->progress / job_->goal);
  } else if (plat::Label* l = reward_.get()) {
    l->setText(plat::format("{0} {1}", links_.coinCountIcon ? links_.coinCountIcon->value : "",
                            job_->reward));
  }
}

void CurrentJobInfo::collect() {
  JobsManagerSO* m = links_.jobsManager;
  // A card that still shows a collected order (a double tap) pays nothing more.
  if (!m || !job_ || !m->claimable(*job_)) return;
  if (links_.gameStatus) links_.gameStatus->rewardCoins(static_cast<float>(job_->reward));
  // claimed() gets a copy, so job_ keeps what the card shows until the next jobUpdate().
  Job taken = *job_;
  m->claimed(taken);
}

}  // namespace bakery
