#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace bakery {

class GameStatusSO;
class Player;

// A cosmetic the office puts on the baker. Equip wears `item` (stored as selection `number`,
// -1 for none, which undoes a try-on) and returns what was worn before, with its number.
class EquipItem : public plat::Component {
 public:
  explicit EquipItem(GameStatusSO* gameStatus) : gameStatus_(gameStatus) {}

  virtual const plat::Template* equip(Player& player, const plat::Template* item, int number,
                                      int& oldNumber) = 0;

 protected:
  GameStatusSO* gameStatus_;
  // What was worn before the last equip, kept while the caller may still put it back.
  std::optional<plat::Template> old_;
};

class EquipHat : public EquipItem {
 public:
  using EquipItem::EquipItem;
  const plat::Template* equip(Player& player, const plat::Template* item, int number,
                              int& oldNumber) override;
};

class EquipJacket : public EquipItem {
 public:
  using EquipItem::EquipItem;
  const plat::Template* equip(Player& player, const plat::Template* item, int number,
                              int& oldNumber) override;
};

class EquipWorkTool : public EquipItem {
 public:
  using EquipItem::EquipItem;
  const plat::Template* equip(Player& player, const plat::Template* item, int number,
                              int& oldNumber) override;
};

}  // namespace bakery
