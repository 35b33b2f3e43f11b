/*
 * Pushes texts, bar fill, colours and on/off states into the parts of a panel. Each part is looked
 * up through its weak reference at every call, so a missing one just skips its update. The view
 * remembers no look, so a caller that switches looks has to set every piece that differs.
 */
#include "game/progression/JobView.h"

#include "game/ui/UIButton.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace bakery {
namespace {
constexpr const char* kRewardStatus = "奖励";
constexpr const char* kCollectStatus = "Collect";
}  // namespace

JobView::JobView(const Parts& p)
    : title(p.title),
      description(p.description),
      progress(p.progress),
      rewardValue(p.rewardValue),
      status(p.status),
      bar(p.bar),
      rewardBox(p.rewardBox),
      checkMark(p.checkMark),
      button(p.button),
      border(p.border),
      background(p.background) {}

void JobView::setTexts(const std::string& t, const std::string& d) {
  if (plat::Label* l = title.get()) l->setText(t);
  if (plat::Label* l = description.get()) l->setText(d);
}

// The fill is passed on unclamped; callers supply a share from 0 to 1.
void JobView::setProgress(const std::string& text, float fill) {
  if (plat::Label* l = progress.get()) l->setText(text);
  if (plat::UiImage* b = bar.get()) b->setFillAmount(fill);
}

void JobView::setReward(const std::string& text) {
  if (plat::Label* l = rewardValue.get()) l->setText(text);
}

// Status text, colours and button change together, so the button is enabled only while the panel
// says it can be collected.
void JobView::setComplete(bool complete, const JobColors& c) {
  if (plat::Label* l = status.get()) l->setText(complete ? kCollectStatus : kRewardStatus);
  if (plat::Label* l = title.get()) l->setColor(complete ? c.completeTitle : c.incompleteTitle);
  if (plat::Graphic* g = border.get())
    g->setColor(complete ? c.completeBorder : c.incompleteBorder);
  if (plat::Graphic* g = background.get())
    g->setColor(complete ? c.completeBackground : c.incompleteBackground);
  if (plat::Label* l = rewardValue.get()) l->setColor(c.incompleteText);
  if (UIButton* b = button.get()) b->enable(complete);
}

void JobView::showReward(bool on) {
  if (plat::GameObject* o = rewardBox.get()) o->setActive(on);
}

void JobView::showCheck(bool on) {
  if (plat::GameObject* o = checkMark.get()) o->setActive(on);
}

}  // namespace bakery
