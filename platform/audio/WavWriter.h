#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/base/Outcome.h"

namespace plat {

// Writes a clip as 16-bit mono PCM, so a developer can listen to what the game synthesises.
class WavWriter {
 public:
  // Fails, with the reason, when the file cannot be written.
  static Outcome<void> write(const std::string& path, const AudioClip& clip);
};

}  // namespace plat
