#include "game/core/debug/DebugTool.h"

#include "game/core/status/GameStatusSO.h"

namespace bakery {

DebugTool::DebugTool(GameStatusSO& status, plat::GameObject* page, GameEventBoolSO* popupActive)
    : status_(status), page_(page), popupActive_(popupActive) {}

void DebugTool::onCreate() {
  showPage(false);
}

void DebugTool::debug() {
  if (active_) return;
  active_ = true;
  showPage(true);
  if (popupActive_) popupActive_->rise(true);
}

void DebugTool::close() {
  if (!active_) return;
  active_ = false;
  showPage(false);
  if (popupActive_) popupActive_->rise(false);
}

void DebugTool::giveCoins() {
  status_.rewardCoins(kCoins);
}
void DebugTool::giveMoreCoins() {
  status_.rewardCoins(kMoreCoins);
}
void DebugTool::giveGems() {
  status_.rewardGems(kGems);
}

void DebugTool::showPage(bool shown) {
  if (plat::GameObject* page = page_.get()) page->setActive(shown);
}

}  // namespace bakery
