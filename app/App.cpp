#include "app/App.h"

#include <ostream>

#include "content/levels/Levels.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"

namespace app {
namespace {

int runHeadless(const CommandLine& o, std::ostream& out, std::ostream& err) {
  plat::Scene scene;
  plat::GameLoop loop(scene);
  content::registerLevels(scene);
  if (!scene.hasLevel(o.level)) {
    err << "bakery: no level named '" << o.level << "'\n";
    return 2;
  }
  scene.loadLevel(o.level);
  scene.applyPendingLevel();

  uint64_t steps = 0;
  if (o.steps) steps = static_cast<uint64_t>(*o.steps);
  if (o.minutes) steps = static_cast<uint64_t>(*o.minutes * 60.0 / scene.time().fixedDeltaTime);
  loop.runSteps(steps);
  scene.broadcastAppQuit();
  out << "bakery: ran " << scene.time().stepCount << " steps (" << scene.time().fixedTime
      << " game seconds) in level " << scene.levelName() << "\n";
  return 0;
}

}  // namespace

int run(const CommandLine& o, std::ostream& out, std::ostream& err) {
  if (o.headless) return runHeadless(o, out, err);
  err << "bakery: the window is not built yet; run with --headless (see --help)\n";
  return 2;
}

}  // namespace app
