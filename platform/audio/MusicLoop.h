#pragma once

#include "platform/audio/AudioClip.h"

namespace plat {

// The background music: four bars in F major at 100 beats a minute, soft chords, bass and a
// melody. Notes that ring past the end wrap to the start, so the loop has no seam; play it with
// a short fade-in, since its first sample carries the tail of its last bar.
class MusicLoop {
 public:
  static constexpr float kBpm = 100.0f;
  static constexpr int kBars = 4;
  static constexpr int kBeatsPerBar = 4;

  static float seconds() { return kBars * kBeatsPerBar * 60.0f / kBpm; }
  static AudioClip make(int sampleRate);
};

}  // namespace plat
