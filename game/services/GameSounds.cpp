#include "game/services/GameSounds.h"

#include "game/services/SFXManagerSO.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SoundBank.h"

namespace bakery {

struct GameSounds::Recipe {
  std::string_view name;
  std::string_view clip;
  float minPitch, maxPitch;
  float minVolume, maxVolume;
  float time;
  SecondPlay rule;
  bool loop;
};

namespace {
using plat::SoundBank;
using R = SecondPlay;
}  // namespace

GameSounds::GameSounds(SFXManagerSO& m, const plat::ClipLibrary& c) {
  // Small pitch spreads keep a quick run of the same sound from sounding mechanical.
  click_ = make({"click", SoundBank::kClick, 0.97f, 1.03f, 0.8f, 0.8f, 0.08f, R::PlayAgain, false},
                m, c);
  payTick_ = make(
      {"purchaseTick", SoundBank::kPayTick, 1.0f, 1.0f, 0.6f, 0.6f, 0.12f, R::Skip, true}, m, c);
  purchase_ = make(
      {"purchase", SoundBank::kPurchase, 1.0f, 1.0f, 0.9f, 0.9f, 0.6f, R::PlayAgain, false}, m, c);
  ovenBell_ = make(
      {"ovenBell", SoundBank::kOvenBell, 0.98f, 1.02f, 0.7f, 0.7f, 0.8f, R::Overlap, false}, m, c);
  scoop_ =
      make({"scoop", SoundBank::kScoop, 0.9f, 1.15f, 0.7f, 0.8f, 0.06f, R::Overlap, false}, m, c);
  pickUp_ =
      make({"pickUp", SoundBank::kPluck, 0.95f, 1.2f, 0.6f, 0.7f, 0.05f, R::Overlap, false}, m, c);
  cash_ =
      make({"cash", SoundBank::kCashRegister, 1.0f, 1.0f, 0.8f, 0.8f, 0.3f, R::Skip, false}, m, c);
  coin_ = make({"coin", SoundBank::kCoin, 0.95f, 1.1f, 0.5f, 0.6f, 0.05f, R::Overlap, false}, m, c);
  packFull_ =
      make({"packFull", SoundBank::kPackFull, 1.0f, 1.0f, 0.6f, 0.6f, 1.0f, R::Skip, false}, m, c);
  levelUp_ =
      make({"levelUp", SoundBank::kLevelUp, 1.0f, 1.0f, 0.9f, 0.9f, 1.5f, R::Skip, false}, m, c);
  workerHired_ = make(
      {"workerHired", SoundBank::kWorkerHired, 1.0f, 1.0f, 0.9f, 0.9f, 1.0f, R::Skip, false}, m, c);
  eggDrop_ = make(
      {"eggDrop", SoundBank::kEggDrop, 0.95f, 1.05f, 0.8f, 0.8f, 0.3f, R::Overlap, false}, m, c);
  // Trains of small sounds that run as long as goods or coins keep flowing, then stop.
  sell_ = make({"sell", SoundBank::kSell, 0.95f, 1.1f, 0.6f, 0.7f, 0.08f, R::Skip, true}, m, c);
  displaySend_ = make(
      {"displaySend", SoundBank::kPop, 0.95f, 1.15f, 0.55f, 0.65f, 0.07f, R::Skip, true}, m, c);
  collectCash_ = make(
      {"collectCash", SoundBank::kCoin, 0.95f, 1.1f, 0.5f, 0.6f, 0.09f, R::Skip, true}, m, c);
  whoosh_ = make(
      {"whoosh", SoundBank::kWhoosh, 0.95f, 1.05f, 0.5f, 0.5f, 0.2f, R::PlayAgain, false}, m, c);
}

SoundEffectSO* GameSounds::make(const Recipe& recipe, SFXManagerSO& manager,
                                const plat::ClipLibrary& clips) {
  auto e = std::make_unique<SoundEffectSO>(std::string(recipe.name));
  if (const plat::AudioClip* clip = clips.find(recipe.clip)) e->audioClips.push_back(clip);
  e->minimumPitch = recipe.minPitch;
  e->maximumPitch = recipe.maxPitch;
  e->minimumVolume = recipe.minVolume;
  e->maximumVolume = recipe.maxVolume;
  e->time = recipe.time;
  e->ifAlreadyPlaying = recipe.rule;
  e->loopUntilCanceled = recipe.loop;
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
