#pragma once

namespace plat {
class Scene;
}

namespace content {

// Registers the game's levels, "Loading", "Main" and "Overview", with the scene. Debug builds
// always show the debug page; release builds when `debugPage` is set (--debug).
void registerLevels(plat::Scene& scene, bool debugPage = false);

}  // namespace content
