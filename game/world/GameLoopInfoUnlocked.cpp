#include "game/world/GameLoopInfoUnlocked.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

void GameLoopInfoUnlocked::unlock(float x, const std::string& sprite, const std::string& text) {
  unlocked_ = true;
  if (plat::GameObject* o = iconContainer.get()) o->setActive(true);
  if (plat::GameObject* o = lockContainer.get()) o->setActive(false);
  if (icon) icon(sprite);
  if (plat::Label* l = reward.get()) l->setText(text);
  moveTo(x);
}

void GameLoopInfoUnlocked::lock(float x) {
  unlocked_ = false;
  if (plat::GameObject* o = iconContainer.get()) o->setActive(false);
  if (plat::GameObject* o = lockContainer.get()) o->setActive(true);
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
