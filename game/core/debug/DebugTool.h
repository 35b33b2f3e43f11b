#pragma once

#include "game/core/events/GameEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"

namespace bakery {

class GameStatusSO;

// The developers' page: opens and closes over the game like a popup and hands out currencies.
// The operations that reach floors, workers, pets and orders join when those systems do.
class DebugTool : public plat::Component {
 public:
  static constexpr float kCoins = 25000.0f;
  static constexpr float kMoreCoins = 2500000.0f;
  static constexpr float kGems = 1000.0f;

  // The page starts hidden; `popupActive` tells the HUD a page covers it. Either may be unset.
  DebugTool(GameStatusSO& status, plat::GameObject* page, GameEventBoolSO* popupActive);

  bool active() const { return active_; }

  void debug();
  void close();
  // Through the game status, so the pets' coin boost applies as to any reward.
  void giveCoins();
  void giveMoreCoins();
  void giveGems();

  void onCreate() override;

 private:
  void showPage(bool shown);

  GameStatusSO& status_;
  plat::Weak<plat::GameObject> page_;
  GameEventBoolSO* popupActive_;
  bool active_ = false;
};

}  // namespace bakery
