#include "app/App.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#include "content/levels/Levels.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"

namespace app {
namespace {

std::atomic<bool> stopRequested{false};

void requestStop(int) { stopRequested = true; }

// Ctrl+C and kill end a run cleanly, so the quit hooks run and the save is committed.
struct StopSignals {
  StopSignals() {
    stopRequested = false;
    previousInt = std::signal(SIGINT, requestStop);
    previousTerm = std::signal(SIGTERM, requestStop);
  }
  ~StopSignals() {
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
  }
  void (*previousInt)(int);
  void (*previousTerm)(int);
};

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

  // Without a limit the run goes on until it is interrupted.
  uint64_t steps = UINT64_MAX;
  if (o.steps) steps = static_cast<uint64_t>(*o.steps);
  if (o.minutes) steps = static_cast<uint64_t>(*o.minutes * 60.0 / scene.time().fixedDeltaTime);

  StopSignals signals;
  const auto start = std::chrono::steady_clock::now();
  const double step = scene.time().fixedDeltaTime;
  for (uint64_t done = 0; done < steps && !stopRequested; ++done) {
    loop.runSteps(1);
    if (o.speed > 0) {
      // Hold the pace at `speed` times real time.
      const auto due = start + std::chrono::duration<double>(
                                   static_cast<double>(done + 1) * step / o.speed);
      std::this_thread::sleep_until(due);
    }
  }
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
