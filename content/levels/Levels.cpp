#include "content/levels/Levels.h"

#include "content/kit/LoadingScreen.h"
#include "content/levels/MainLevel.h"
#include "game/services/BackgroundBannerController.h"
#include "game/ui/Loading.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/ServicePackage.h"

namespace content {

void registerLevels(plat::Scene& scene, bool debugPage) {
#ifndef NDEBUG
  debugPage = true;
#endif
  const LevelOptions options{.debugPage = debugPage};
  // The loading screen fills its bar for a second and opens the main level. Without a UI to
  // draw it on, the bare component still opens the main level.
  scene.registerLevel("Loading", [debugPage](plat::Scene& s) {
    // The banner's listener for the whole run (a second visit to this level keeps the first).
    plat::GameObject& banner = s.createObject("BackgroundBanner");
    banner.setActive(false);
    banner.addComponent<bakery::BackgroundBannerController>().developmentRun = debugPage;
    banner.setActive(true);
    plat::ServicePackage* package = &s.require<plat::ServicePackage>("the loading screen");
    auto startServices = [package] {
      package->initialize();
      package->showBanner();
    };
    if (!LoadingScreen::build(s, startServices))
      s.createObject("Loading").addComponent<bakery::Loading>(startServices);
  });
  scene.registerLevel("Main", [options](plat::Scene& s) { buildMainLevel(s, options); });
  scene.registerLevel("Overview", [options](plat::Scene& s) { buildMainLevel(s, options, true); });
}

}  // namespace content
