#include "content/levels/Levels.h"

#include "platform/scene/Scene.h"

namespace content {

void registerLevels(plat::Scene& scene) {
  // The loading screen opens the main level straight away until it has a bar to fill.
  scene.registerLevel("Loading", [](plat::Scene& s) { s.loadLevel("Main"); });
  scene.registerLevel("Main", [](plat::Scene&) {});
}

}  // namespace content
