#pragma once

#include "game/records/RecordFields.h"

namespace bakery {

// The player's own choices beside the game status: how loud the music and the effects are.
// A save without the record plays at full volume.
class PlayerOptions : public RecordOf<PlayerOptions> {
 public:
  static constexpr const char* kTypeName = "PlayerOptions";
  static constexpr Limit<float> kVolume{0.0f, 1.0f};

  float musicVolume = 1.0f;
  float effectsVolume = 1.0f;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("musicVolume", s.musicVolume, kVolume);
    v("effectsVolume", s.effectsVolume, kVolume);
  }
};

}  // namespace bakery
