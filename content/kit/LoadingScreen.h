#pragma once

#include <functional>

namespace plat {
class Scene;
}

namespace bakery {
class Loading;
}

namespace content {

// The loading screen: the game's name over the sky, and a rounded bar that fills over one
// second before the main level opens, seen through a camera rig of its own. `startServices` starts
// adverts and analytics (and their banner). Returns the loading component; null when the scene has
// no UiSystem.
class LoadingScreen {
 public:
  static bakery::Loading* build(plat::Scene& scene, std::function<void()> startServices = {});
};

}  // namespace content
