#include "game/world/GameLoopInfoUnlocked.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

GameLoopInfoUnlocked::GameLoopInfoUnlocked(Links links)
    : iconContainer_(links.iconContainer),
      lockContainer_(links.lockContainer),
      reward_(links.reward),
      icon_(std::move(links.icon)) {}

void GameLoopInfoUnlocked::unlock(float x, const std::string& sprite, const std::string& reward) {
  unlocked_ = true;
  if (plat::GameObject* o = iconContainer_.get()) o->setActive(true);
  if (plat::GameObject* o = lockContainer_.get()) o->setActive(false);
  if (icon_) icon_(sprite);
  if (plat::Label* l = reward_.get()) l->setText(reward);
  moveTo(x);
}

void GameLoopInfoUnlocked::lock(float x) {
  unlocked_ = false;
  if (plat::GameObject* o = iconContainer_.get()) o->setActive(false);
  if (plat::GameObject* o = lockContainer_.get()) o->setActive(true);
  moveTo(x);
}

void GameLoopInfoUnlocked::moveTo(float x) {
  x_ = x;
  if (auto* rt = gameObject().getComponent<plat::RectTransform>())
    rt->setAnchoredPosition({x, 0.0f});
  else
    transform().setLocalPosition({x, 0.0f, 0.0f});
}

}  // namespace bakery
