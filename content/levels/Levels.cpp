#include "content/levels/Levels.h"

#include "content/kit/LoadingScreen.h"
#include "content/levels/MainLevel.h"
#include "game/ui/Loading.h"
#include "platform/scene/Scene.h"

namespace content {

void registerLevels(plat::Scene& scene, bool debugPage) {
#ifndef NDEBUG
  debugPage = true;
#endif
  const LevelOptions options{.debugPage = debugPage};
  // The loading screen fills its bar for a second and opens the main level. Without a UI to
  // draw it on, the bare component still opens the main level.
  scene.registerLevel("Loading", [](plat::Scene& s) {
    if (!LoadingScreen::build(s)) s.createObject("Loading").addComponent<bakery::Loading>();
  });
  scene.registerLevel("Main", [options](plat::Scene& s) { buildMainLevel(s, options); });
  scene.registerLevel("Overview", [options](plat::Scene& s) { buildMainLevel(s, options, true); });
}

}  // namespace content
