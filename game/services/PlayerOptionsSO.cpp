#include "game/services/PlayerOptionsSO.h"

#include <algorithm>
#include <cmath>

#include "game/records/RecordNames.h"
#include "game/save/Database.h"
#include "game/save/VariableDataStorageTypeSO.h"
#include "game/services/SFXManagerSO.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameLoop.h"

namespace bakery {

namespace {
DataStorageType policyOf(const VariableDataStorageTypeSO* v) {
  return v ? v->value : DataStorageType::LoadAndSave;
}
// Steps of a tenth stay exact tenths however often they are taken.
float level(float v) {
  return std::clamp(std::round(v * 100.0f) / 100.0f, 0.0f, 1.0f);
}
}  // namespace

void PlayerOptionsSO::attach(Database& database, SFXManagerSO& sfx, plat::AudioSource& music) {
  database_ = &database;
  sfx_ = &sfx;
  music_.reset(&music);
  options_ =
      database.loadWith<PlayerOptions>(policyOf(storageType), record_names::kPlayerOptions, 0);
  apply();
  changed.rise();
}

void PlayerOptionsSO::setMusicVolume(float volume) {
  options_.musicVolume = level(volume);
  apply();
  save();
}

void PlayerOptionsSO::setEffectsVolume(float volume) {
  options_.effectsVolume = level(volume);
  apply();
  save();
}

void PlayerOptionsSO::setNotation(std::int32_t notation) {
  if (notation < PlayerOptions::kNotation.min || notation > PlayerOptions::kNotation.max) return;
  options_.notation = notation;
  save();
  changed.rise();
}

void PlayerOptionsSO::setJoystick(std::int32_t placement) {
  if (placement < PlayerOptions::kJoystick.min || placement > PlayerOptions::kJoystick.max) return;
  options_.joystick = placement;
  save();
  changed.rise();
}

void PlayerOptionsSO::setFrameRate(std::int32_t choice) {
  if (choice < PlayerOptions::kFrameRate.min || choice > PlayerOptions::kFrameRate.max) return;
  options_.frameRate = choice;
  apply();
  save();
}

int PlayerOptionsSO::framesPerSecond(std::int32_t choice, int displayRate) {
  if (choice == 0) return 30;
  if (choice == 2 && displayRate > 0) return displayRate;
  return 60;
}

void PlayerOptionsSO::apply() {
  if (loop) loop->setTargetFrameRate(framesPerSecond(options_.frameRate, loop->displayFrameRate()));
  if (sfx_) sfx_->setVolumeScale(options_.effectsVolume);
  if (plat::AudioSource* m = music_.get()) m->setVolume(kMusicLevel * options_.musicVolume);
}

void PlayerOptionsSO::save() {
  if (database_)
    database_->saveWith(policyOf(storageType), record_names::kPlayerOptions, 0, options_);
}

}  // namespace bakery
