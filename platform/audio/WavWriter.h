#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace plat {

// Writes a clip as 16-bit mono PCM, so a developer can listen to what the game synthesises.
class WavWriter {
 public:
  // False, with a reason in *error, when the file cannot be written.
  static bool write(const std::string& path, const AudioClip& clip, std::string* error = nullptr);
};

}  // namespace plat
