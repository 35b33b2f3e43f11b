#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/services/Channel.h"
#include "game/tick/IMove.h"
#include "platform/base/Random.h"
#include "platform/scene/Object.h"

namespace plat {
class AudioSource;
}

namespace bakery {

class GameStatusSO;
class Movers;
class SoundEffectSO;

// The shared mixer of the game's effects: a fixed set of channels, one per audio source of the
// sound object. Ticked by the run's movers once it has channels. Nothing plays while the sound
// setting is off; what is already busy keeps counting down.
class SFXManagerSO : public plat::Object, public IMove {
 public:
  // `status` gives the sound setting; without one, sound counts as on.
  explicit SFXManagerSO(const GameStatusSO* status = nullptr, uint64_t seed = 0)
      : gameStatus_(status), random_(seed) {}
  // The movers drop a mover whose object is gone, so the manager may die first.

  void setGameStatus(const GameStatusSO* status) { gameStatus_ = status; }
  // The player's effects volume, 0..1: scales every play from its next start.
  void setVolumeScale(float scale) { volumeScale_ = scale; }
  float volumeScale() const { return volumeScale_; }

  // One channel per source, all free. Registers with `movers` on the first call only, so a
  // level that builds a new sound object does not tick the channels twice.
  void initialize(const std::vector<plat::AudioSource*>& sources, Movers& movers);

  void play(SoundEffectSO& effect);
  // Frees the first channel that holds the effect, stopping its source.
  void cancel(SoundEffectSO& effect);
  void cancelAll();

  void move(float deltaTime) override;

  const std::vector<Channel>& channels() const { return channels_; }
  int channelCount() const { return static_cast<int>(channels_.size()); }
  // Sources started so far, first plays and replays alike: what a listener would have heard.
  uint64_t starts() const { return starts_; }
  // Told of every effect that takes a channel (not of its replays): an ear for tests and tools.
  void setStartListener(std::function<void(const SoundEffectSO&)> listener) {
    startListener_ = std::move(listener);
  }

 private:
  bool soundOn() const;
  void start(Channel& channel, SoundEffectSO& effect);
  void restart(Channel& channel);
  static void release(Channel& channel);

  const GameStatusSO* gameStatus_;
  plat::Random random_;
  std::vector<Channel> channels_;
  Movers* movers_ = nullptr;
  uint64_t starts_ = 0;
  float volumeScale_ = 1.0f;
  std::function<void(const SoundEffectSO&)> startListener_;
};

}  // namespace bakery
