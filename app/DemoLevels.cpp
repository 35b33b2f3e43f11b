#include "app/DemoLevels.h"

#include "content/demo/DemoLevel.h"
#include "content/uidemo/UiDemo.h"

namespace app {

void registerDemoLevels(plat::Scene& scene) {
  content::registerDemoLevel(scene);
  content::registerUiDemoLevel(scene);
}

}  // namespace app
