#pragma once

namespace plat {
class Scene;
}

namespace content {

// The main level: the tick dispatcher, the world made by its loader, the HUD and, until the
// player exists, a camera looking at floor 0.
// `overview` puts the camera high above floors 0 to 2 instead (a developer's view).
void buildMainLevel(plat::Scene& scene, bool overview = false);

}  // namespace content
