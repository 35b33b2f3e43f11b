#include "content/levels/Levels.h"

#include "content/huddemo/LoadingScreen.h"
#include "content/levels/MainLevel.h"
#include "game/core/debug/Loading.h"
#include "platform/scene/Scene.h"

namespace content {

void registerLevels(plat::Scene& scene) {
  // The loading level fills its second and opens the main level; its screen comes with the HUD.
  scene.registerLevel(
      "Loading", [](plat::Scene& s) { s.createObject("Loading").addComponent<bakery::Loading>(); });
  scene.registerLevel("Main", [](plat::Scene& s) { buildMainLevel(s); });
  scene.registerLevel("Overview", [](plat::Scene& s) { buildMainLevel(s, true); });
}

}  // namespace content
