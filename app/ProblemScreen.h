#pragma once

#include <string>

namespace plat {
class Scene;
}

namespace app {

// What a window or a picture shows when the game cannot start: a plain screen with the reason,
// so a person who started it from a menu sees why instead of a blank window.
class ProblemScreen {
 public:
  // Builds the screen in `scene` (which needs its interface system); false when there is none.
  static bool build(plat::Scene& scene, const std::string& title, const std::string& reason);
};

}  // namespace app
