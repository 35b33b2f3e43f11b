#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/services/SoundEffectSO.h"
#include "game/services/SoundRecipe.h"

namespace plat {
class ClipLibrary;
}

namespace bakery {

class SFXManagerSO;

// The game's sound effects on the platform's synthesised clips, each with the rule that suits
// how often the game asks for it: taps restart, pick-ups overlap, fanfares never stack.
class GameSounds {
 public:
  // Effects whose clip the library lacks keep no clip and stay silent; so does an effect the
  // recipes leave out (the configuration's check makes sure none is).
  GameSounds(SFXManagerSO& manager, const plat::ClipLibrary& clips,
             const std::vector<SoundRecipe>& recipes = defaults());

  // The names of the effects the game plays, each needing a recipe.
  static const std::vector<std::string>& names();
  // The recipes the game falls back on where no configuration is read (demos, tests).
  static const std::vector<SoundRecipe>& defaults();
  GameSounds(const GameSounds&) = delete;
  GameSounds& operator=(const GameSounds&) = delete;

  SoundEffectSO& click() { return *click_; }           // buttons
  SoundEffectSO& purchaseTick() { return *payTick_; }  // loops while a price tag takes coins
  SoundEffectSO& purchase() { return *purchase_; }     // something bought
  SoundEffectSO& ovenBell() { return *ovenBell_; }     // a pan is baked
  SoundEffectSO& scoop() { return *scoop_; }           // a good popped onto the stack
  SoundEffectSO& pickUp() { return *pickUp_; }         // a good plucked from a pan
  SoundEffectSO& cash() { return *cash_; }             // cash collected
  SoundEffectSO& coin() { return *coin_; }             // one coin in the counter
  SoundEffectSO& packFull() { return *packFull_; }     // the carry stack is full
  SoundEffectSO& levelUp() { return *levelUp_; }       // the player levelled up
  SoundEffectSO& workerHired() { return *workerHired_; }
  SoundEffectSO& eggDrop() { return *eggDrop_; }
  SoundEffectSO& sell() { return *sell_; }                // loops while goods go to a customer
  SoundEffectSO& displaySend() { return *displaySend_; }  // loops while a stack unloads
  SoundEffectSO& collectCash() { return *collectCash_; }  // loops while cash is swept up
  SoundEffectSO& whoosh() { return *whoosh_; }            // a window opening

  // By name ("click", "purchaseTick"...); null for a name it does not know.
  SoundEffectSO* find(std::string_view name);
  const std::vector<std::unique_ptr<SoundEffectSO>>& all() const { return effects_; }

 private:
  SoundEffectSO* make(const SoundRecipe& recipe, SFXManagerSO& manager,
                      const plat::ClipLibrary& clips);
  SoundEffectSO* take(std::string_view name, SFXManagerSO& manager);

  std::vector<std::unique_ptr<SoundEffectSO>> effects_;
  SoundEffectSO* click_;
  SoundEffectSO* payTick_;
  SoundEffectSO* purchase_;
  SoundEffectSO* ovenBell_;
  SoundEffectSO* scoop_;
  SoundEffectSO* pickUp_;
  SoundEffectSO* cash_;
  SoundEffectSO* coin_;
  SoundEffectSO* packFull_;
  SoundEffectSO* levelUp_;
  SoundEffectSO* workerHired_;
  SoundEffectSO* eggDrop_;
  SoundEffectSO* sell_;
  SoundEffectSO* displaySend_;
  SoundEffectSO* collectCash_;
  SoundEffectSO* whoosh_;
};

}  // namespace bakery
