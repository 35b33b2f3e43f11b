#include "app/DemoLevels.h"

#include "content/demo/DemoLevel.h"
#include "content/hud/HudAssets.h"
#include "content/huddemo/HudDemo.h"
#include "content/levels/GameRun.h"
#include "content/uidemo/UiDemo.h"
#include "platform/scene/Scene.h"

namespace app {

DemoLevels::DemoLevels(plat::Scene& scene, bool debugPage) {
  content::registerDemoLevel(scene);
  content::registerUiDemoLevel(scene);
  // The HUD demo shows the run's own coins and gems; without a run (a broken configuration,
  // already reported) it is simply not there.
  if (content::GameRun* run = content::GameRun::of(scene)) {
    content::HudAssets& hud = run->hud();
    hud_ = std::make_unique<content::HudDemo>(run->gameStatus(), hud.coinsUpdated, hud.gemsUpdated,
                                              content::HudDemo::Options{.debugPage = debugPage});
    hud_->registerLevel(scene);
  }
}

DemoLevels::~DemoLevels() = default;

}  // namespace app
