#pragma once

namespace bakery {

// Layers of scene objects and the masks the physics queries use.
struct Constants {
  static constexpr int layerPlayer = 3;
  static constexpr int layerUI = 5;
  static constexpr int layerGround = 6;
  static constexpr int layerCollectable = 7;
  static constexpr int layerContainer = 8;
  static constexpr int layerObstacle = 9;

  static constexpr unsigned wallMask = 1u << layerGround;
  static constexpr unsigned landMask = 1u << layerGround;
  static constexpr unsigned obstacleMask = 1u << layerObstacle;
};

static_assert(Constants::wallMask == 64 && Constants::obstacleMask == 512);

}  // namespace bakery
