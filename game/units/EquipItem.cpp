#include "game/units/EquipItem.h"

#include <optional>

#include "game/status/GameStatusSO.h"
#include "game/units/Player.h"

namespace bakery {
namespace {

// The old template may be the very one the player is about to drop: hand back a copy that
// outlives the swap.
const plat::Template* keep(std::optional<plat::Template>& slot, const plat::Template* t) {
  if (!t) return nullptr;
  slot = *t;
  return &*slot;
}

}  // namespace

const plat::Template* EquipHat::equip(Player& player, const plat::Template* item, int number,
                                      int& oldNumber) {
  oldNumber = gameStatus_ ? gameStatus_->selectedHat() : -1;
  const plat::Template* was = keep(old_, player.currentHat());
  player.replaceHat(item);
  if (gameStatus_) gameStatus_->setDefaultHat(number);
  return was;
}

const plat::Template* EquipJacket::equip(Player& player, const plat::Template* item, int number,
                                         int& oldNumber) {
  oldNumber = gameStatus_ ? gameStatus_->selectedJacket() : -1;
  const plat::Template* was = keep(old_, player.currentJacket());
  player.replaceJacket(item);
  if (gameStatus_) gameStatus_->setDefaultJacket(number);
  return was;
}

const plat::Template* EquipWorkTool::equip(Player& player, const plat::Template* item, int number,
                                           int& oldNumber) {
  oldNumber = gameStatus_ ? gameStatus_->selectedTool() : -1;
  const plat::Template* was = keep(old_, player.currentWorkTool());
  player.replaceWorkTool(item);
  player.showTool(true);
  if (gameStatus_) gameStatus_->setDefaultTool(number);
  return was;
}

}  // namespace bakery
