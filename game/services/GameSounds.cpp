#include "game/services/GameSounds.h"

#include "game/services/SFXManagerSO.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoundBank.h"

namespace bakery {

namespace {
using plat::SoundBank;
using R = SecondPlay;

SoundRecipe recipe(std::string_view name, std::string_view clip, float minPitch, float maxPitch,
                   float minVolume, float maxVolume, float time, SecondPlay rule, bool loop) {
  return {std::string(name),
          std::string(clip),
          minPitch,
          maxPitch,
          minVolume,
          maxVolume,
          time,
          loop,
          rule};
}
}  // namespace

const std::vector<std::string>& GameSounds::names() {
  static const std::vector<std::string> kNames = {
      "click", "purchaseTick", "purchase",    "ovenBell", "scoop",       "pickUp",
      "cash",  "coin",         "packFull",    "levelUp",  "workerHired", "eggDrop",
      "sell",  "displaySend",  "collectCash", "whoosh"};
  return kNames;
}

const std::vector<SoundRecipe>& GameSounds::defaults() {
  // The game reads its table from content/data/sounds.json; this one serves the demos and tests.
  static const std::vector<SoundRecipe> kDefaults = {
      recipe("click", SoundBank::kClick, 0.97f, 1.03f, 0.8f, 0.8f, 0.1f, R::PlayAgain, false),
      recipe("purchaseTick", SoundBank::kPayTick, 1.0f, 1.0f, 0.6f, 0.6f, 0.12f, R::PlayAgain,
             true),
      recipe("purchase", SoundBank::kPurchase, 1.0f, 1.0f, 0.8f, 0.8f, 1.0f, R::Skip, false),
      recipe("ovenBell", SoundBank::kOvenBell, 0.98f, 1.02f, 0.7f, 0.7f, 0.8f, R::Skip, false),
      recipe("scoop", SoundBank::kScoop, 0.9f, 1.2f, 0.7f, 0.8f, 0.05f, R::Overlap, false),
      recipe("pickUp", SoundBank::kPluck, 0.95f, 1.2f, 0.6f, 0.7f, 0.05f, R::Overlap, false),
      recipe("cash", SoundBank::kCashRegister, 1.0f, 1.0f, 0.8f, 0.8f, 0.3f, R::Overlap, false),
      recipe("coin", SoundBank::kCoin, 0.95f, 1.1f, 0.6f, 0.6f, 0.05f, R::Overlap, false),
      recipe("packFull", SoundBank::kPackFull, 1.0f, 1.0f, 0.6f, 0.6f, 0.5f, R::Skip, false),
      recipe("levelUp", SoundBank::kLevelUp, 1.0f, 1.0f, 0.8f, 0.8f, 1.5f, R::Skip, false),
      recipe("workerHired", SoundBank::kWorkerHired, 1.0f, 1.0f, 0.8f, 0.8f, 0.8f, R::PlayAgain,
             false),
      recipe("eggDrop", SoundBank::kEggDrop, 0.95f, 1.05f, 0.8f, 0.8f, 0.6f, R::Skip, false),
      recipe("sell", SoundBank::kSell, 0.95f, 1.1f, 0.6f, 0.7f, 0.1f, R::Skip, true),
      recipe("displaySend", SoundBank::kPop, 0.95f, 1.15f, 0.6f, 0.65f, 0.1f, R::Skip, true),
      recipe("collectCash", SoundBank::kCoin, 0.95f, 1.1f, 0.6f, 0.6f, 0.1f, R::Skip, true),
      recipe("whoosh", SoundBank::kWhoosh, 0.95f, 1.05f, 0.6f, 0.6f, 0.2f, R::PlayAgain, false),
  };
  return kDefaults;
}

GameSounds::GameSounds(SFXManagerSO& m, const plat::ClipLibrary& c,
                       const std::vector<SoundRecipe>& recipes) {
  for (const SoundRecipe& r : recipes) make(r, m, c);
  click_ = take("click", m);
  payTick_ = take("purchaseTick", m);
  purchase_ = take("purchase", m);
  ovenBell_ = take("ovenBell", m);
  scoop_ = take("scoop", m);
  pickUp_ = take("pickUp", m);
  cash_ = take("cash", m);
  coin_ = take("coin", m);
  packFull_ = take("packFull", m);
  levelUp_ = take("levelUp", m);
  workerHired_ = take("workerHired", m);
  eggDrop_ = take("eggDrop", m);
  sell_ = take("sell", m);
  displaySend_ = take("displaySend", m);
  collectCash_ = take("collectCash", m);
  whoosh_ = take("whoosh", m);
}

SoundEffectSO* GameSounds::take(std::string_view name, SFXManagerSO& manager) {
  if (SoundEffectSO* e = find(name)) return e;
  auto silent = std::make_unique<SoundEffectSO>(std::string(name));
  silent->sfxManager = &manager;
  effects_.push_back(std::move(silent));
  return effects_.back().get();
}

SoundEffectSO* GameSounds::make(const SoundRecipe& recipe, SFXManagerSO& manager,
                                const plat::ClipLibrary& clips) {
  auto e = std::make_unique<SoundEffectSO>(recipe.name);
  if (const plat::AudioClip* clip = clips.find(recipe.clip)) e->audioClips.push_back(clip);
  e->minimumPitch = recipe.minimumPitch;
  e->maximumPitch = recipe.maximumPitch;
  e->minimumVolume = recipe.minimumVolume;
  e->maximumVolume = recipe.maximumVolume;
  e->time = recipe.time;
  e->ifAlreadyPlaying = recipe.ifAlreadyPlaying;
  e->loopUntilCanceled = recipe.loopUntilCanceled;
  e->sfxManager = &manager;
  effects_.push_back(std::move(e));
  return effects_.back().get();
}

SoundEffectSO* GameSounds::find(std::string_view name) {
  for (auto& e : effects_)
    if (e->name == name) return e.get();
  return nullptr;
}

}  // namespace bakery
