#pragma once

namespace plat {
class Scene;
}

namespace app {

// The platform's show rooms, reachable with --level: "Demo" (characters and props),
// "UiDemo" (the interface controls).
void registerDemoLevels(plat::Scene& scene);

}  // namespace app
