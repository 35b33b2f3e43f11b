#include "game/units/LevelUp.h"

#include "game/units/ICarryStack.h"
#include "game/units/Player.h"
#include "platform/anim/Animator.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"

namespace bakery {

LevelUp::LevelUp(Links links, Texts texts)
    : PopupWindow(links),
      level_(texts.level),
      oldCapacity_(texts.oldCapacity),
      newCapacity_(texts.newCapacity),
      oldSpeed_(texts.oldSpeed),
      newSpeed_(texts.newSpeed),
      animator_(texts.animator),
      animationToPlay_(std::move(texts.animationToPlay)),
      choiceMade_(std::move(texts.choiceMade)) {}

void LevelUp::initialize(int lvl, Player* plyr) {
  player_.reset(plyr);
  plevel_ = lvl + 1;
  const auto set = [](const plat::Weak<plat::Label>& l, const std::string& text) {
    if (plat::Label* label = l.get()) label->setText(text);
  };
  set(level_, plat::format(kLevelFormat, plevel_));
  const ICarryStack* stack = plyr ? plyr->collector.get() : nullptr;
  const int c = stack ? stack->capacity() : 0;
  set(oldCapacity_, std::to_string(c));
  set(newCapacity_, std::to_string(c + 1));
  // Every speed step is announced as +2 %, also where the bonus grows by less.
  const int k = plyr ? plyr->upgradeProgress().speedBoostCount : 0;
  set(oldSpeed_, plat::format(kSpeedFormat, k * 2));
  set(newSpeed_, plat::format(kSpeedFormat, k * 2 + 2));
  if (plat::Animator* a = animator_.get(); a && !animationToPlay_.empty())
    a->play(animationToPlay_);
  show();
}

bool LevelUp::take(Choice choice) {
  // A second tap while the window closes would pay a second upgrade.
  if (chosen_ || closing()) return false;
  chosen_ = true;
  if (Player* p = player_.get()) {
    if (choice == kCapacity)
      p->upgradeCapacity();
    else
      p->upgradeSpeed();
  }
  hide();
  if (choiceMade_) choiceMade_(plevel_, choice);
  return true;
}

void LevelUp::levelUpCapacity() {
  take(kCapacity);
}

void LevelUp::levelUpSpeed() {
  take(kSpeed);
}

}  // namespace bakery
