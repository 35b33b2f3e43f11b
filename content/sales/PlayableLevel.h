#pragma once

namespace plat {
class Scene;
}

namespace content {

// The whole loop on one level, as the main level is meant to become: the world and its floors,
// the baker with the joystick and the following camera, the oven on every floor with the baker's
// carry stack, and the shop of every floor. A level builder: register it under a name.
struct PlayableLevel {
  static void build(plat::Scene& scene);
};

}  // namespace content
