#pragma once

#include <cstdint>

#include "game/records/RecordFields.h"

namespace bakery {

// The player's own choices beside the game status: how loud the music and the effects are and
// how amounts are written, where the joystick sits, the frame rate. A save without the record
// plays at full volume, amounts compact, the joystick floating, at 60 frames a second.
class PlayerOptions : public RecordOf<PlayerOptions> {
 public:
  static constexpr const char* kTypeName = "PlayerOptions";
  static constexpr Limit<float> kVolume{0.0f, 1.0f};
  static constexpr std::int32_t kCompact = 0;  // 1.2m
  static constexpr std::int32_t kFull = 1;     // 1,234,567
  static constexpr Limit<std::int32_t> kNotation{kCompact, kFull};
  // 0 floating, 1 fixed lower left, 2 fixed lower right.
  static constexpr Limit<std::int32_t> kJoystick{0, 2};
  // 0: 30 frames a second, 1: 60, 2: the display's rate.
  static constexpr Limit<std::int32_t> kFrameRate{0, 2};

  float musicVolume = 1.0f;
  float effectsVolume = 1.0f;
  std::int32_t notation = kCompact;
  std::int32_t joystick = 0;
  std::int32_t frameRate = 1;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("musicVolume", s.musicVolume, kVolume);
    v("effectsVolume", s.effectsVolume, kVolume);
    v("notation", s.notation, kNotation);
    v("joystick", s.joystick, kJoystick);
    v("frameRate", s.frameRate, kFrameRate);
  }
};

}  // namespace bakery
