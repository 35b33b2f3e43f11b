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

void PlayerLevel::onCreate() {
  random_ = &need<plat::Random>();
  // Laid out for the 1080 x 2400 design, like every HUD element.
  const float s = UI::designerScale(scene());
  transform().setLocalScale(transform().localScale() * s);
  if (auto* rt = gameObject().getComponent<plat::RectTransform>())
    rt->setAnchoredPosition(rt->anchoredPosition() * s);
}

void PlayerLevel::onStart() {
  GameStatusSO* gs = gameStatus;
  const int plevel = (gs ? gs->playerLevel() : 0) + 1;
  if (levelUpManager) goal_ = levelUpManager->initialize(plevel);
  if (plat::Label* l = levelNo.get()) l->setText(std::to_string(plevel));
  refreshProgress();
  if (plat::GameObject* c = capacityUI.get(); c && gs && gs->hideCapacityUI()) c->setActive(false);
  started_ = true;
  if (Player* p = player_.get()) p->upgrade(plevel);
}

void PlayerLevel::setPlayer(Player* player, plat::ParticleSystem* burst) {
  player_.reset(player);
  if (burst) levelParticles.reset(burst);
  // Before the start the stored upgrades wait for it; after, they go on at once.
  if (player && started_) {
    const int plevel = (gameStatus ? gameStatus->playerLevel() : 0) + 1;
    player->upgrade(plevel);
  }
}

void PlayerLevel::refreshProgress() {
  plat::UiImage* fill = levelProgress.get();
  if (!fill || !gameStatus) return;
  fill->setFillAmount(static_cast<float>(gameStatus->playerLevelProgress()) /
                      static_cast<float>(goal_ > 0 ? goal_ : 1));
}

void PlayerLevel::playerProgress() {
  GameStatusSO* gs = gameStatus;
  if (!gs) return;
  if (gs->progressPlayerLevel(goal_)) levelUp(true);
  if (gs->hideCapacityUI()) showCapacityUI();
  refreshProgress();
}

void PlayerLevel::itemCollected(plat::Component& item) {
  if (jobsManager) jobsManager->itemCollected(item);
}

void PlayerLevel::showCapacityUI() {
  if (gameStatus) gameStatus->showCapacityUI();
  if (plat::GameObject* c = capacityUI.get()) c->setActive(true);
}

void PlayerLevel::debugLevelUp() {
  if (!gameStatus) return;
  gameStatus->debugPlayerLevelUp();
  levelUp(false);
  refreshProgress();
}

bool PlayerLevel::levelUp(bool showWindow) {
  GameStatusSO* gs = gameStatus;
  const int n = (gs ? gs->playerLevel() : 0) + 1;
  if (levelUpManager) goal_ = levelUpManager->levelUp(n);
  if (plat::Label* l = levelNo.get()) l->setText(std::to_string(n));
  Player* p = player_.get();
  if (p) p->upgrade(n);
  if (showWindow) {
    PopupMessagePool* pool = messagePool ? messagePool->value.get() : nullptr;
    if (pool && p)
      pool->display(p->transform().position() + kMessageOffset, kLevelUpMessage, false);
    if (plat::ParticleSystem* ps = levelParticles.get()) ps->play();
    if (levelUpSound) levelUpSound->play();
    invoke("ShowLevelUp", kPopupDisplayTime, [this] { showLevelUp(); });
  } else if (p) {
    const bool capacity = random_->value01Open() < 0.5f;
    if (capacity)
      p->upgradeCapacity();
    else
      p->upgradeSpeed();
  }
  const bool title = levelUpManager && levelUpManager->leveledUp();
  if (title) invoke("ShowNewTitle", kPopupDisplayTime, [this] { showNewTitle(); });
  if (report) report->playerLevelUp();
  return title;
}

void PlayerLevel::showLevelUp() {
  PopupManager* m = popupManager ? popupManager->value.get() : nullptr;
  if (!m || !levelUpPopup.valid()) return;
  GameStatusSO* gs = gameStatus;
  plat::Weak<Player> player = player_;
  m->open(levelUpPopup, true, [gs, player](PopupWindow& w) {
    if (auto* l = dynamic_cast<LevelUp*>(&w))
      l->initialize(gs ? gs->playerLevel() : 0, player.get());
  });
}

void PlayerLevel::showNewTitle() {
  if (openNewTitle) openNewTitle();
}

}  // namespace bakery
