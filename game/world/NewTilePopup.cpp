#include "game/world/NewTilePopup.h"

#include <string>

#include "game/status/GameStatusSO.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace bakery {

NewTilePopup::NewTilePopup(Links links, Texts texts)
    : PopupWindow(links),
      title_(texts.title),
      jobDescription_(texts.jobDescription),
      level_(texts.level),
      closeButton_(texts.closeButton),
      gameStatus_(texts.gameStatus),
      titleOf_(std::move(texts.titleOf)),
      opened_(std::move(texts.opened)) {}

void NewTilePopup::initialize() {
  const int level = gameStatus_ ? gameStatus_->playerLevel() : 0;
  if (plat::Label* l = level_.get()) l->setText(std::to_string(level + 1));
  if (titleOf_) {
    const Title t = titleOf_(level);
    if (plat::Label* l = title_.get()) l->setText(t.title);
    if (plat::Label* l = jobDescription_.get()) l->setText(t.jobDescription);
  }
  if (opened_) opened_();
  if (plat::GameObject* b = closeButton_.get()) {
    b->setActive(false);
    plat::Weak<plat::GameObject> button(b);
    invoke("ShowClose", kCloseDelay, [button] {
      if (plat::GameObject* o = button.get()) o->setActive(true);
    });
  }
  show();
}

void NewTilePopup::close() {
  hide();
}

}  // namespace bakery
