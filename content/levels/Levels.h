#pragma once

namespace plat {
class Scene;
}

namespace content {

// Registers the game's levels, "Loading" and "Main", with the scene.
void registerLevels(plat::Scene& scene);

}  // namespace content
