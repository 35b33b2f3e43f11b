#include "content/levels/Levels.h"

#include "content/huddemo/LoadingScreen.h"
#include "content/levels/MainLevel.h"
#include "game/core/debug/Loading.h"
#include "platform/scene/Scene.h"

namespace content {

void registerLevels(plat::Scene& scene, bool debugPage) {
#ifndef NDEBUG
  debugPage = true;
#endif
  const LevelOptions options{.debugPage = debugPage};
  // The loading level fills its second and opens the main level; its screen comes with the HUD.
  scene.registerLevel(
      "Loading", [](plat::Scene& s) { s.createObject("Loading").addComponent<bakery::Loading>(); });
  scene.registerLevel("Main", [options](plat::Scene& s) { buildMainLevel(s, options); });
  scene.registerLevel("Overview", [options](plat::Scene& s) { buildMainLevel(s, options, true); });
}

}  // namespace content
