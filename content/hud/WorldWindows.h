#pragma once

#include "game/world/IWorldPopups.h"
#include "game/world/NewTilePopup.h"
#include "game/world/ProgressWindowParam.h"
#include "platform/scene/Template.h"

namespace bakery {
class GameStatusSO;
class ProgessSO;
}  // namespace bakery

namespace content {

class GameData;
class HudKit;
struct HudAssets;
struct WorldKit;

// The world's windows on the HUD: the product choice of a bought floor, the window of a reached
// progress step, the new title. Opened through the popup manager; without one (no interface,
// headless) a bought floor takes its first offer so the run goes on.
class WorldWindows : public bakery::IWorldPopups {
 public:
  WorldWindows(HudAssets& hud, WorldKit& kit, bakery::GameStatusSO& status);

  // Makes the templates with the HUD's kit; called by each build of the HUD.
  void build(HudKit& ui);

  void openBakeSelection(const bakery::ProductChoice& choice) override;
  // Grandma's letter for `day` (-1: the first cash's), as a must-see window.
  void openLetter(int day) override { openLetter(day, false); }
  // With `rate`, the letter turns to the rating page once its gift is collected.
  void openLetter(int day, bool rate);
  void openUnlockStep(const bakery::ProgressWindowParam& param);
  void openNewTitle();

  // The level-up manager's titles, and what the new-title window's opening unlocks.
  std::function<bakery::NewTilePopup::Title(int)> titleOf;
  std::function<void()> newTitleOpened;

 private:
  HudAssets& hud_;
  WorldKit& kit_;
  bakery::GameStatusSO& status_;
  plat::Template bakeSelection_, unlockStep_, newTitle_, letter_;
};

}  // namespace content
