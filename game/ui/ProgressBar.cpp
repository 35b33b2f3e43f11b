#include "game/ui/ProgressBar.h"

#include <algorithm>

#include "game/ui/UI.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace bakery {

ProgressBar::ProgressBar(Links links) : links_(std::move(links)) {}

void ProgressBar::onCreate() {
  tweens_ = &need<plat::Tweens>();
  const float s = UI::designerScale(scene());
  scale_ = glm::vec3(s * links_.scale);
  rtrans_.reset(gameObject().getComponent<plat::RectTransform>());
  if (plat::RectTransform* rt = rtrans_.get()) {
    position_ = rt->anchoredPosition() * s;
    rt->setAnchoredPosition(position_);
  }
  transform().setLocalScale(glm::vec3(0.0f));
  top_ = glm::vec3(0.0f);
}

void ProgressBar::onEnable() {
  scaleTo(scale_, true);
}

void ProgressBar::disable() {
  scaleTo(glm::vec3(0.0f), false);
}

void ProgressBar::popupStatusChanged(bool active) {
  if (active)
    disable();
  else
    scaleTo(scale_, true);
}

void ProgressBar::scaleTo(glm::vec3 to, bool grow) {
  plat::Tweens* tw = tweens_;
  if (!isActiveAndEnabled()) {
    transform().setLocalScale(to);
    return;
  }
  tw->cancel(anim_);
  anim_ = tw->scale(gameObject(), to, kFallTime)
              .ease(grow ? plat::Ease::OutBack : plat::Ease::InQuad)
              .id();
}

void ProgressBar::tileChanged(int floor, const plat::Color& fillColor) {
  maxLevel_ = 0;
  if (links_.progressFill) links_.progressFill->setColor(fillColor);
  if (links_.tileName)
    links_.tileName->setText(
        plat::format(links_.tileNameFormat ? links_.tileNameFormat->value : "{0}", floor + 1));
  plat::RectTransform* rt = rtrans_.get();
  plat::Tweens* tw = tweens_;
  if (!rt || !isActiveAndEnabled()) {
    if (rt) rt->setAnchoredPosition(position_);
    transform().setLocalScale(scale_);
    return;
  }
  tw->cancel(anim_);
  const glm::vec2 from(top_), to = position_;
  const glm::vec3 full = scale_;
  plat::Weak<plat::RectTransform> w(rt);
  anim_ = tw->value(gameObject(), 0.0f, 1.0f, kFallTime)
              .ease(plat::Ease::OutBack)
              .onUpdate([w, from, to, full](const float& t) {
                if (plat::RectTransform* r = w.get()) {
                  r->setAnchoredPosition(from + (to - from) * t);
                  r->transform().setLocalScale(full * t);
                }
              })
              .id();
}

float ProgressBar::fillFraction(int lvl, int maxLevel) {
  if (maxLevel <= 0) return lvl > 0 ? 1.0f : 0.0f;  // no step ahead: nothing left to fill
  return std::clamp(static_cast<float>(lvl) / static_cast<float>(maxLevel), 0.0f, 1.0f);
}

void ProgressBar::progress(int lvl) {
  if (lvl >= maxLevel_ && links_.maxLevelFor) maxLevel_ = links_.maxLevelFor(lvl);
  fill_ = fillFraction(lvl, maxLevel_);
  if (links_.progressFill) links_.progressFill->setFillAmount(fill_);
  if (links_.advance)
    links_.advance->setText(lvl > maxLevel_ ? plat::format("{0}", lvl)
                                            : plat::format("{0}/{1}", lvl, maxLevel_));
}

}  // namespace bakery
