/*
 * Draws one row of the award list and passes its collect tap on to the window. The window calls
 * initialize() with a goal and its list index, and claimReward() hands that same index back. The
 * row keeps no copy of the goal, so a change in the goal shows only after another initialize().
 */
#include "game/progression/AwardElement.h"

#include <algorithm>

#include "game/progression/AwardsPopup.h"
#include "game/records/Goal.h"
#include "game/ui/UIButton.h"
#include "platform/base/Ease.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace bakery {
namespace {

plat::Color medalColor(int level) {
  if (level == 1) return plat::Color::fromRgbHex(0xCD7F32);  // bronze
  if (level == 2) return plat::Color::fromRgbHex(0xC0C8D0);  // silver
  return plat::Color::fromRgbHex(0xFFC83A);                  // gold
}

}  // namespace

AwardElement::AwardElement(Links links)
    : links_(std::move(links)), view_(links_.view), medal_(links_.medal), flash_(links_.flash) {}

void AwardElement::initialize(AwardsPopup* wnd, int ix, const Goal& g) {
  window_.reset(wnd);
  ix_ = ix;
  if (plat::Graphic* m = medal_.get()) m->setColor(medalColor(g.level));
  // The bar is held to 0..1: 60 of 50 gives 1, and a goal of 0 gives an empty bar instead of a
  // division by zero.
  const float pr = g.goal > 0 ? std::min(1.0f, g.progress / g.goal) : 0.0f;
  view_.setTexts(g.name, "");
  view_.setReward(plat::format(AwardsPopup::kRewardFormat, g.reward));
  // Only a completed-goal record can be collected: a current goal at exactly its amount shows
  // its count and waits for the record the next report writes.
  const bool completed =
      wnd && g.slot >= 0 && !g.claimed && pr >= 1.0f && g.slot > wnd->awardCount();
  if (pr < 1.0f || !completed)
    view_.setProgress(plat::format("{0}/{1}", g.progress, g.goal), pr);
  else
    view_.setProgress(AwardsPopup::kDone, 1.0f);
  // Collected: the check mark in the button's place.
  if (UIButton* b = view_.button.get()) b->gameObject().setActive(!g.claimed);
  if (g.claimed) {
    view_.showReward(false);
    view_.showCheck(true);
    view_.setComplete(false, links_.colors);
    return;
  }
  view_.showCheck(false);
  view_.showReward(true);
  view_.setComplete(completed, links_.colors);
}

void AwardElement::claimReward() {
  AwardsPopup* w = window_.get();
  // A refused claim ends here, so the row flashes only when the goal was really collected.
  if (!w || !w->claimReward(ix_)) return;
  flash();
}

void AwardElement::flash() {
  plat::Graphic* g = flash_.get();
  auto* tweens = scene().service<plat::Tweens>();
  if (!g || !tweens) return;
  // A new flash replaces one still running, so two tweens do not set the same color.
  tweens->cancel(flashTween_);
  // The graphic may be gone by the time the tween calls back, so the callback holds it weakly.
  plat::Weak<plat::Graphic> weak(g);
  flashTween_ = tweens->value(gameObject(), 1.0f, 0.0f, links_.flashTime)
                    .ease(plat::Ease::OutQuad)
                    .onUpdate([weak](const float& t) {
                      if (plat::Graphic* f = weak.get()) f->setColor(plat::Color(1, 1, 1, t));
                    })
                    .id();
}

}  // namespace bakery
