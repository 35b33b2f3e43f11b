#include "game/world/UnlockStep.h"

#include "game/status/GameStatusSO.h"
#include "game/world/ProgressStep.h"
#include "platform/base/Format.h"
#include "platform/ui/Label.h"

namespace bakery {

UnlockStep::UnlockStep(Links links, Texts texts)
    : PopupWindow(links),
      elements_(texts.elements),
      subtitle_(texts.subtitle),
      tileName_(texts.tileName),
      description_(texts.description),
      texts_(std::move(texts)) {}

void UnlockStep::initialize(const ProgressStep& step, int num, int elem) {
  if (plat::Label* l = elements_.get())
    l->setText(plat::format(texts_.elementUnlockName ? texts_.elementUnlockName->value : "{0}",
                            step.level));
  if (plat::Label* l = subtitle_.get()) l->setText(step.windowSubtitle);
  if (texts_.icon) texts_.icon(step.sprite);
  if (plat::Label* l = description_.get()) l->setText(step.windowDescrip);
  if (plat::Label* l = tileName_.get(); l && texts_.floorName) l->setText(texts_.floorName(num));
  element_ = elem;
  show();
}

void UnlockStep::close() {
  if (closing()) return;
  hide();
  GameStatusSO* s = texts_.gameStatus;
  const bool rate = s && ((element_ == 0 && s->isFirstGoldPansUnlock()) ||
                          (element_ == 1 && s->isFirstCashierUnlock()));
  if (rate && texts_.ratePrompt) texts_.ratePrompt();
}

}  // namespace bakery
