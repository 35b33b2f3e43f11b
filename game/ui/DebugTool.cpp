#include "game/ui/DebugTool.h"

#include "game/status/GameStatusSO.h"
#include "game/ui/UI.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

DebugTool::DebugTool(Links links, Actions actions)
    : debugPage_(links.debugPage),
      window_(links.window),
      title_(links.title),
      close_(links.close),
      button_(links.button),
      alternProgressText_(links.alternProgress),
      status_(links.status),
      popupActive_(links.popupActive),
      alternativeWay_(links.alternativeWay),
      actions_(std::move(actions)) {}

void DebugTool::onCreate() {
  const float s = UI::designerScale(scene());
  if (plat::RectTransform* w = window_.get()) w->transform().setLocalScale(glm::vec3(s));
  if (plat::RectTransform* b = button_.get()) {
    const glm::vec2 p = b->anchoredPosition();
    b->setAnchoredPosition({s * p.x, 100.0f / s + s * p.y});
    b->transform().setLocalScale(glm::vec3(s));
  }
  for (plat::RectTransform* rt : {title_.get(), close_.get()})
    if (rt) {
      rt->setAnchoredPosition(rt->anchoredPosition() * s);
      rt->transform().setLocalScale(rt->transform().localScale() * s);
    }
  if (plat::Label* l = alternProgressText_.get())
    if (alternativeWay_) l->setText(alternativeWay_->value);
  if (plat::GameObject* page = debugPage_.get()) page->setActive(false);
}

void DebugTool::debug() {
  if (active_) return;
  active_ = true;
  if (plat::GameObject* page = debugPage_.get()) page->setActive(true);
  if (popupActive_) popupActive_->rise(true);
}

void DebugTool::close() {
  if (!active_) return;
  active_ = false;
  if (plat::GameObject* page = debugPage_.get()) page->setActive(false);
  if (popupActive_) popupActive_->rise(false);
}

void DebugTool::giveCoins() {
  if (status_) status_->rewardCoins(kCoins);
}

void DebugTool::giveMoreCoins() {
  if (status_) status_->rewardCoins(kMoreCoins);
}

void DebugTool::giveGems() {
  if (status_) status_->rewardGems(kGems);
}

void DebugTool::advance10Levels() {
  if (actions_.advanceLevels) actions_.advanceLevels(10);
}

void DebugTool::advance100Levels() {
  if (actions_.advanceLevels) actions_.advanceLevels(100);
}

void DebugTool::advanceTime5Minutes() {
  if (actions_.advanceTime) actions_.advanceTime(300.0f);
}

}  // namespace bakery
