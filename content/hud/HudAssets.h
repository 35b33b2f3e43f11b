#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/services/PlayerOptionsSO.h"
#include "game/services/SFXManagerSO.h"
#include "game/services/SoundRecipe.h"
#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "game/ui/HUDBehaviorSO.h"

namespace plat {
class AudioSystem;
}

namespace bakery {
class GameSounds;
class PopupManager;
class PopupMessagePool;
class UI;
}  // namespace bakery

namespace content {

class HudKit;
class WorldWindows;

// The HUD's shared assets, alive for the whole run: what its counters listen to, the popup
// manager's signals and variables, the behaviours other systems steer, the sounds.
struct HudAssets {
  HudAssets();
  ~HudAssets();
  HudAssets(const HudAssets&) = delete;
  HudAssets& operator=(const HudAssets&) = delete;

  // Makes the sounds from their recipes on the first call; kept for the rest of the run.
  void makeSounds(plat::AudioSystem& audio, const std::vector<bakery::SoundRecipe>& recipes);

  bakery::GameEventFloatSO coinsUpdated;  // raised by the game status
  bakery::GameEventFloatSO gemsUpdated;
  bakery::GameEventBoolSO useSoundToggled;  // the sound switch, raised by the game status
  bakery::GameEventBoolSO useHapticsToggled;
  bakery::GameEventSO popupClosed;
  bakery::GameEventFloatSO floorProgress;  // the player's floor's pan count, raised by its oven
  bakery::VariableVector3SO screenCenter;
  bakery::VariableRefSO<bakery::PopupManager> popupManager;
  bakery::VariableRefSO<bakery::UI> ui;
  bakery::VariableStringSO coinIcon{"<sprite=0>"};
  bakery::VariableStringSO gemIcon{"<sprite=1>"};
  bakery::VariableBoolSO focusingCamera;
  // The floating texts ("+N", "满了") of the level, once its HUD is built.
  bakery::VariableRefSO<bakery::PopupMessagePool> messagePool;

  // The coins stay while a window is open, so a purchase is seen to count down.
  bakery::HUDBehaviorSO coinCounterBehavior{bakery::HUDBehavior::RemainVisible};
  bakery::HUDBehaviorSO gemCounterBehavior{bakery::HUDBehavior::RemainVisible};
  bakery::HUDBehaviorSO progressBehavior{bakery::HUDBehavior::Normal};
  bakery::HUDBehaviorSO petButtonBehavior{bakery::HUDBehavior::Normal};
  bakery::HUDBehaviorSO jobsButtonBehavior{bakery::HUDBehavior::Normal};
  bakery::HUDBehaviorSO settingsButtonBehavior{bakery::HUDBehavior::Normal};

  // The settings window raises the first as it opens (the steering hand goes); the privacy
  // service's consent state and settings screen, once a service offers them (unset: state 0).
  bakery::GameEventSO disableEightTrace;
  std::function<int()> consentState;
  std::function<void()> privacyScreen;

  bakery::SFXManagerSO sfx;
  bakery::PlayerOptionsSO options;             // the volumes, once the sound object is made
  std::unique_ptr<bakery::GameSounds> sounds;  // once there is an audio system
  std::unique_ptr<HudKit> kit;                 // once the HUD was built
  std::unique_ptr<WorldWindows> windows;       // once the HUD was built
};

}  // namespace content
