#pragma once

#include <cstdint>

#include "game/records/PlayerOptions.h"
#include "game/signals/GameEvent.h"
#include "platform/scene/Object.h"
#include "platform/scene/Weak.h"

namespace plat {
class AudioSource;
class GameLoop;
}  // namespace plat

namespace bakery {

class Database;
class SFXManagerSO;
class VariableDataStorageTypeSO;

// The player's options, kept in a record of their own beside the game status and applied at
// once: the effects' volume through the mixer, the music's on its source; what only changes looks
// is read by those who show it, told by `changed`.
class PlayerOptionsSO : public plat::Object {
 public:
  static constexpr float kMusicLevel = 0.5f;  // the tune sits under the effects at full volume
  static constexpr float kStep = 0.1f;

  // Reads the record (defaults without one), applies it to the mixer and the music and raises
  // `changed`, so what was built before hears the loaded options.
  void attach(Database& database, SFXManagerSO& sfx, plat::AudioSource& music);

  float musicVolume() const { return options_.musicVolume; }
  float effectsVolume() const { return options_.effectsVolume; }
  // Clamped to 0..1, applied and saved.
  void setMusicVolume(float volume);
  void setEffectsVolume(float volume);
  // PlayerOptions::kCompact or kFull; anything else is ignored.
  std::int32_t notation() const { return options_.notation; }
  void setNotation(std::int32_t notation);
  // 0 floating, 1 fixed lower left, 2 fixed lower right; anything else is ignored.
  std::int32_t joystick() const { return options_.joystick; }
  void setJoystick(std::int32_t placement);
  // 0: 30 frames a second, 1: 60, 2: the display's rate (60 where it is unknown); anything else
  // is ignored. The window's loop keeps it from the next frame.
  std::int32_t frameRate() const { return options_.frameRate; }
  void setFrameRate(std::int32_t choice);
  static int framesPerSecond(std::int32_t choice, int displayRate);

  // Raised after the record was read and after an option other than the volumes was set: for
  // the shown texts to redo theirs and the joystick to take its place.
  GameEventSO changed;

  const VariableDataStorageTypeSO* storageType = nullptr;  // unset: load and save
  plat::GameLoop* loop = nullptr;  // set before attach; none: the frame rate is left alone

 private:
  void apply();
  void save();

  PlayerOptions options_;
  Database* database_ = nullptr;
  SFXManagerSO* sfx_ = nullptr;
  plat::Weak<plat::AudioSource> music_;
};

}  // namespace bakery
