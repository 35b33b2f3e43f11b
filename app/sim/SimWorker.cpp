/*
 * Plays one headless game and streams its rows to a descriptor as they arise. After the engine is
 * up and the configuration has been checked, each turn of the loop lets autoplay steer, runs one
 * fixed step, gives the saves their turn and has the probe look at the outcome. The loop ends at
 * the last step, on a stop request or on a failed write; `open` and `done` tell these apart
 * afterwards.
 */
#include "app/sim/SimWorker.h"

#include <unistd.h>

#include <cerrno>
#include <limits>
#include <ostream>
#include <string>

#include "app/StepCommits.h"
#include "app/StopSignals.h"
#include "app/autoplay/Autoplay.h"
#include "app/sim/GameProbe.h"
#include "content/data/ContentDir.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

// Whole lines to the parent; false once it is gone.
bool send(int fd, const std::string& line) {
  const std::string text = line + "\n";
  size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the text or be interrupted by a signal, so the loop carries on
    // from `done` until the line is out.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int runSimWorker(const SimOptions& o, std::ostream& err) {
  StopSignals signals;
  if (!o.content.empty()) content::setContentDir(o.content);
  plat::EngineOptions e;
  e.display = plat::EngineOptions::Display::None;
  e.sound = false;
  e.seed = o.seed;
  e.dataDir = o.dataDir;
  // Saves fall by game progress, as in any headless run.
  e.commitIntervalSeconds = std::numeric_limits<double>::infinity();
  std::string error;
  std::unique_ptr<plat::Engine> engine = plat::Engine::create(e, error);
  if (!engine) {
    err << "bakery sim: " << error << "\n";
    return 1;
  }
  if (!content::GameRun::of(engine->scene(), &error)) {
    err << "bakery sim: the configuration is broken:\n" << error;
    engine->shutdown();
    return 1;
  }
  plat::Scene& scene = engine->scene();
  content::registerLevels(scene);
  scene.loadLevel("Loading");
  scene.applyPendingLevel();

  const double step = scene.time().fixedDeltaTime;
  // Adding 0.5 rounds to the nearest step, where a bare cast would turn 2999.9999 into 2999. A
  // step of 0.02 s gives 3000 a minute.
  const auto perMinute = static_cast<uint64_t>(60.0 / step + 0.5);
  const auto steps = static_cast<uint64_t>(o.minutes * 60.0 / step + 0.5);
  GameProbe probe(scene, static_cast<int>(perMinute));
  StepCommits commits(engine->store(), nullptr);
  Autoplay autoplay(*engine);
  probe.afterStep();
  bool open = send(o.workerFd, probe.row("start").csv());
  uint64_t done = 0;
  for (; done < steps && open && !StopSignals::requested(); ++done) {
    autoplay.update();
    engine->loop().runSteps(1);
    commits.afterStep(scene.time().stepCount);
    if (probe.afterStep()) open = send(o.workerFd, probe.row("floor").csv());
    // A row a game minute, and one at the end of a run that ends between two.
    const bool minute = (done + 1) % perMinute == 0;
    if (open && (minute || done + 1 == steps))
      open = send(o.workerFd, probe.row(minute ? "minute" : "end").csv());
  }
  engine->shutdown();
  // Tested before `done`, because a write that fails on the very last step leaves `done` equal to
  // `steps`.
  if (!open) {
    err << "bakery sim: the simulator stopped listening\n";
    return 1;
  }
  if (done < steps) {
    err << "bakery sim: stopped at game second " << scene.time().fixedTime << "\n";
    return 1;
  }
  return send(o.workerFd, "end") ? 0 : 1;
}

}  // namespace app
