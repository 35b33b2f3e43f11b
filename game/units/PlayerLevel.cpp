/*
 * Turns points into levels: playerProgress() hands the current goal to the game status, and when
 * that reports a level-up, levelUp() fetches the next goal, upgrades the player and schedules the
 * windows. The displayed level is the stored one plus 1. onStart() sets the goal from the stored
 * level, so it has to run before the first point; the player may come before or after it through
 * setPlayer().
 */
#include "game/units/PlayerLevel.h"

#include <string>

#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusReportSO.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/PopupManager.h"
#include "game/ui/PopupMessagePool.h"
#include "game/ui/UI.h"
#include "game/units/IBigOrderJobs.h"
#include "game/units/LevelUp.h"
#include "game/units/LevelUpManagerSO.h"
#include "game/units/Player.h"
#include "platform/base/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace bakery {
namespace {
// "升级!" rises from over the baker's hat.
constexpr glm::vec3 kMessageOffset{0.0f, 1.6f, 0.0f};
}  // namespace

PlayerLevel::PlayerLevel(Links links)
    : links_(std::move(links)),
      levelNo_(links_.levelNo),
      levelProgress_(links_.levelProgress),
      levelParticles_(links_.levelParticles),
      capacityUI_(links_.capacityUI) {}

void PlayerLevel::onCreate() {
  // Laid out for the 1080 x 2400 design, like every HUD element.
  const float s = UI::designerScale(scene());
  // Size and position scale together: at a scale of 0.5 an offset of 100 becomes 50, which keeps
  // the layout's proportions.
  transform().setLocalScale(transform().localScale() * s);
  if (auto* rt = gameObject().getComponent<plat::RectTransform>())
    rt->setAnchoredPosition(rt->anchoredPosition() * s);
}

void PlayerLevel::onStart() {
  GameStatusSO* gs = links_.gameStatus;
  const int plevel = (gs ? gs->playerLevel() : 0) + 1;
  if (links_.levelUpManager) goal_ = links_.levelUpManager->initialize(plevel);
  if (plat::Label* l = levelNo_.get()) l->setText(std::to_string(plevel));
  // Needs the goal set above, or the bar would be measured against the initial 1.
  refreshProgress();
  if (plat::GameObject* c = capacityUI_.get(); c && gs && gs->hideCapacityUI()) c->setActive(false);
  started_ = true;
  if (Player* p = player_.get()) p->upgrade(plevel);
}

void PlayerLevel::setPlayer(Player* player, plat::ParticleSystem* burst) {
  player_.reset(player);
  // Without a burst the one from the links stays.
  if (burst) levelParticles_.reset(burst);
  // Before the start the stored upgrades wait for it; after, they go on at once.
  if (player && started_) {
    const int plevel = (links_.gameStatus ? links_.gameStatus->playerLevel() : 0) + 1;
    player->upgrade(plevel);
  }
}

void PlayerLevel::refreshProgress() {
  plat::UiImage* fill = levelProgress_.get();
  if (!fill || !links_.gameStatus) return;
  // Fifteen of 30 points fill 0.5 of the bar; the casts avoid whole-number division, and a goal of
  // zero or less counts as 1.
  fill->setFillAmount(static_cast<float>(links_.gameStatus->playerLevelProgress()) /
                      static_cast<float>(goal_ > 0 ? goal_ : 1));
}

void PlayerLevel::playerProgress() {
  GameStatusSO* gs = links_.gameStatus;
  if (!gs) return;
  if (gs->progressPlayerLevel(goal_)) levelUp(true);
  if (gs->hideCapacityUI()) showCapacityUI();
  // Comes last so that after a level-up the bar is measured against the new goal.
  refreshProgress();
}

void PlayerLevel::itemCollected(plat::Component& item) {
  if (links_.jobsManager) links_.jobsManager->itemCollected(item);
}

void PlayerLevel::showCapacityUI() {
  if (links_.gameStatus) links_.gameStatus->showCapacityUI();
  if (plat::GameObject* c = capacityUI_.get()) c->setActive(true);
}

void PlayerLevel::debugLevelUp() {
  if (!links_.gameStatus) return;
  links_.gameStatus->debugPlayerLevelUp();
  levelUp(false);
  refreshProgress();
}

bool PlayerLevel::levelUp(bool showWindow) {
  GameStatusSO* gs = links_.gameStatus;
  const int n = (gs ? gs->playerLevel() : 0) + 1;
  // The status already holds the new level here: a stored 4 gives n = 5 and, with the manager's
  // default values, a goal of 70.
  if (links_.levelUpManager) goal_ = links_.levelUpManager->levelUp(n);
  if (plat::Label* l = levelNo_.get()) l->setText(std::to_string(n));
  Player* p = player_.get();
  if (p) p->upgrade(n);
  if (showWindow) {
    PopupMessagePool* pool = links_.messagePool ? links_.messagePool->value.get() : nullptr;
    if (pool && p)
      pool->display(p->transform().position() + kMessageOffset, kLevelUpMessage, false);
    if (plat::ParticleSystem* ps = levelParticles_.get()) ps->play();
    if (links_.levelUpSound) links_.levelUpSound->play();
    invoke("ShowLevelUp", kPopupDisplayTime, [this] { showLevelUp(); });
  } else if (p) {
    // With no window to choose in, a draw below 0.5 gives capacity and the rest speed; without a
    // random source it is capacity.
    const bool capacity = links_.random ? links_.random->value01Open() < 0.5f : true;
    if (capacity)
      p->upgradeCapacity();
    else
      p->upgradeSpeed();
  }
  // Asking leveledUp() clears its flag, so it is asked once and the answer kept for both the
  // window and the result.
  const bool title = links_.levelUpManager && links_.levelUpManager->leveledUp();
  if (title) invoke("ShowNewTitle", kPopupDisplayTime, [this] { showNewTitle(); });
  if (links_.report) links_.report->playerLevelUp();
  return title;
}

void PlayerLevel::showLevelUp() {
  PopupManager* m = links_.popupManager ? links_.popupManager->value.get() : nullptr;
  if (!m || !links_.levelUpPopup.valid()) return;
  GameStatusSO* gs = links_.gameStatus;
  // Held weakly, so if the player is destroyed before the callback runs the window gets null; the
  // level passed is the stored one, without the added 1.
  plat::Weak<Player> player = player_;
  m->open(links_.levelUpPopup, true, [gs, player](PopupWindow& w) {
    if (auto* l = dynamic_cast<LevelUp*>(&w))
      l->initialize(gs ? gs->playerLevel() : 0, player.get());
  });
}

void PlayerLevel::showNewTitle() {
  if (links_.openNewTitle) links_.openNewTitle();
}

}  // namespace bakery
