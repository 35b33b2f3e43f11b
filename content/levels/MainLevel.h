#pragma once

namespace plat {
class Scene;
}

namespace content {

struct LevelOptions {
  // The debug page on the HUD: always in debug builds, with --debug in release builds.
  bool debugPage = false;
};

// The main level: the tick dispatcher, the baker with the camera that follows and the joystick,
// the HUD with its windows, and the world made by its loader.
// `overview` puts the camera high above floors 0 to 2 instead (a developer's view).
void buildMainLevel(plat::Scene& scene, LevelOptions options, bool overview = false);

}  // namespace content
