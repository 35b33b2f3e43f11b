#include "app/App.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <ostream>
#include <thread>

#include "app/DemoLevels.h"
#include "app/FrameLimiter.h"
#include "app/autoplay/Autoplay.h"
#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"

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

plat::EngineOptions engineOptions(const CommandLine& o) {
  plat::EngineOptions e;
  if (!o.screenshot.empty())
    e.display = plat::EngineOptions::Display::Offscreen;
  else if (o.headless)
    e.display = plat::EngineOptions::Display::None;
  e.width = o.width;
  e.height = o.height;
  e.fullscreen = o.fullscreen;
  e.sound = !o.headless && o.screenshot.empty();
  e.seed = o.seed.value_or(0);
  e.fontPath = o.fontPath;
  e.dataDir = o.dataDir;
  // Headless runs pass game minutes in wall milliseconds: commit a few times a second instead.
  e.commitIntervalSeconds = o.headless ? 0.1 : 0.0;
  return e;
}

// The fixed steps the run asks for; without a limit, "forever".
uint64_t stepLimit(const CommandLine& o, float fixedStep, uint64_t fallback) {
  if (o.steps) return static_cast<uint64_t>(*o.steps);
  if (o.minutes) return static_cast<uint64_t>(*o.minutes * 60.0 / fixedStep + 0.5);
  return fallback;
}

bool startLevel(plat::Engine& engine, const CommandLine& o, std::ostream& err) {
  content::registerLevels(engine.scene(), o.debug);
  if (!engine.scene().hasLevel(o.level)) {
    err << "bakery: no level named '" << o.level << "'\n";
    return false;
  }
  engine.scene().loadLevel(o.level);
  engine.scene().applyPendingLevel();
  return true;
}

int runHeadless(plat::Engine& engine, const CommandLine& o, std::ostream& out) {
  plat::Scene& scene = engine.scene();
  const uint64_t steps = stepLimit(o, scene.time().fixedDeltaTime, UINT64_MAX);
  StopSignals signals;
  const auto start = std::chrono::steady_clock::now();
  const double step = scene.time().fixedDeltaTime;
  for (uint64_t done = 0; done < steps && !stopRequested; ++done) {
    engine.loop().runSteps(1);
    if (o.speed > 0) {
      // Hold the pace at `speed` times real time.
      const auto due = start + std::chrono::duration<double>(
                                   static_cast<double>(done + 1) * step / o.speed);
      std::this_thread::sleep_until(due);
    }
  }
  out << "bakery: ran " << scene.time().stepCount << " steps (" << scene.time().fixedTime
      << " game seconds) in level " << scene.levelName() << "\n";
  engine.shutdown();
  return 0;
}

int runScreenshot(plat::Engine& engine, const CommandLine& o, std::ostream& out,
                  std::ostream& err) {
  plat::Scene& scene = engine.scene();
  // Enough steps by default for the loading screen to hand over and things to settle.
  engine.loop().runSteps(stepLimit(o, scene.time().fixedDeltaTime, 120));
  const std::string problem = engine.renderer().readPixels().writePng(o.screenshot);
  engine.shutdown();
  if (!problem.empty()) {
    err << "bakery: cannot write the picture: " << problem << "\n";
    return 1;
  }
  out << "bakery: wrote " << o.screenshot << " (" << o.width << "x" << o.height << ", level "
      << scene.levelName() << ")\n";
  return 0;
}

int runWindow(plat::Engine& engine, const CommandLine& o) {
  plat::Scene& scene = engine.scene();
  const uint64_t steps = stepLimit(o, scene.time().fixedDeltaTime, UINT64_MAX);
  FrameLimiter limiter(engine.loop().targetFrameRate());
  StopSignals signals;
  double frameSeconds = 1.0 / 60.0;
  while (!stopRequested && scene.time().stepCount < steps && engine.pumpEvents()) {
    engine.frame(frameSeconds);
    limiter.setTarget(engine.loop().targetFrameRate());
    frameSeconds = limiter.endFrame();
  }
  engine.shutdown();
  return 0;
}

}  // namespace

int run(const CommandLine& o, std::ostream& out, std::ostream& err) {
  std::string error;
  std::unique_ptr<plat::Engine> engine = plat::Engine::create(engineOptions(o), error);
  if (!engine) {
    err << "bakery: " << error << "\n";
    if (o.screenshot.empty() && !o.headless)
      err << "bakery: without a display, try --headless or --screenshot FILE.png\n";
    return 2;
  }
  DemoLevels demos(engine->scene(), o.debug);
  if (!startLevel(*engine, o, err)) return 2;
  if (o.autoplay && o.screenshot.empty()) {
    // Ten game minutes unless told otherwise; headless as fast as it goes, in the window at
    // real speed so a person can watch.
    const double minutes =
        o.minutes.value_or(o.steps ? static_cast<double>(*o.steps) * 0.02 / 60.0 : 10.0);
    runAutoplay(*engine, minutes, !o.headless, out);
    engine->shutdown();
    return 0;
  }
  if (!o.screenshot.empty()) return runScreenshot(*engine, o, out, err);
  if (o.headless) return runHeadless(*engine, o, out);
  return runWindow(*engine, o);
}

}  // namespace app
