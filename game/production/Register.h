#pragma once

#include <functional>

#include "game/signals/Variable.h"
#include "game/world/IRecycle.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class BakeryTile;
class Display;
class GameStatusSO;

// A floor's register. Selling happens only while somebody stands in it: the first seller in
// starts the display's sale, the last one out stops it.
class Register : public plat::Component, public IRecycle {
 public:
  plat::Color playerColor = plat::Color::fromRgbHex(0x5FBF6A);
  plat::Weak<BakeryTile> tile;
  plat::Weak<plat::GameObject> signal;
  plat::Weak<Display> display;
  GameStatusSO* gameStatus = nullptr;
  // The player's stack is empty.
  const VariableBoolSO* packIsEmpty = nullptr;
  // The coloured panel under the register; its colour is the player-selling flag.
  std::function<void(const plat::Color&)> panelColor;
  plat::Color normalColor = plat::Color::fromRgbHex(0xE8D5B5);
  // The camera pulls back while the player sells.
  std::function<void(bool)> playerZoom;
  // The guidance arrow over the register starts afresh.
  std::function<void()> resetArrow;

  // True exactly while the panel shows the player's colour.
  bool playerSelling() const { return colour_ == playerColor; }
  int sellers() const { return sellers_; }
  // Whether the arrow should point at the register.
  bool isArrowActive();

  void initialize() override;
  void saveStatus() override {}
  void recycle() override;

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(plat::Collider& other) override;
  void onTriggerExit(plat::Collider& other) override;

 private:
  void paint(const plat::Color& c);
  int floorNumber() const;

  plat::Color colour_;
  int sellers_ = 0;
  bool initialized_ = false;
  int iniRecycle_ = -1;
  plat::Weak<BakeryTile> registeredTile_;
};

}  // namespace bakery
