#include "app/App.h"

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <thread>

#include "app/DemoLevels.h"
#include "app/FrameLimiter.h"
#include "app/ProblemScreen.h"
#include "app/StepCommits.h"
#include "app/StopSignals.h"
#include "app/autoplay/Autoplay.h"
#include "app/replay/ReplaySession.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/text/Font.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace app {
namespace {

constexpr int kRefused = 2;
constexpr double kAutoplayMinutes = 10.0;

plat::EngineOptions engineOptions(const CommandLine& o) {
  plat::EngineOptions e;
  if (!o.screenshot.empty())
    e.display = plat::EngineOptions::Display::Offscreen;
  else if (o.headless)
    e.display = plat::EngineOptions::Display::None;
  e.width = o.width;
  e.height = o.height;
  e.notchTop = o.notchTop;
  e.notchBottom = o.notchBottom;
  e.fullscreen = o.fullscreen;
  e.sound = !o.headless && o.screenshot.empty();
  e.seed = o.seed.value_or(0);
  e.fontPath = o.fontPath;
  e.dataDir = o.dataDir;
  // Runs without a window pass game minutes in wall milliseconds: they commit by game progress
  // (StepCommits), never by the wall clock.
  if (o.headless || !o.screenshot.empty())
    e.commitIntervalSeconds = std::numeric_limits<double>::infinity();
  return e;
}

// The fixed steps the run asks for; without a limit, `fallback`. The command line bounds both
// numbers, so the conversion cannot overflow.
uint64_t stepLimit(const CommandLine& o, float fixedStep, uint64_t fallback) {
  if (o.steps) return static_cast<uint64_t>(*o.steps);
  if (o.minutes) return static_cast<uint64_t>(*o.minutes * 60.0 / fixedStep + 0.5);
  return fallback;
}

double autoplayMinutes(const CommandLine& o, float fixedStep) {
  if (o.minutes) return *o.minutes;
  if (o.steps) return static_cast<double>(*o.steps) * fixedStep / 60.0;
  return kAutoplayMinutes;
}

// Two games on one folder would each write their own progress over the other's. The lock is
// taken before the save is opened and held until the process ends. False (said) when another
// game holds the folder; a folder that cannot be locked (read-only) is the save's to report.
bool lockDataFolder(const CommandLine& o, std::optional<plat::DataFolderLock>& lock,
                    std::ostream& err) {
  if (o.dataDir == "-") return true;
  const auto folder =
      o.dataDir.empty() ? plat::DataFolder::preferred() : plat::DataFolder::at(o.dataDir);
  if (!folder) return true;  // the engine says why and plays from memory
  lock.emplace(plat::DataFolderLock::take(folder.value().path()));
  if (lock->state() != plat::DataFolderLock::State::Busy) return true;
  err << "bakery: " << lock->message() << "; close that game first\n";
  return false;
}

// A font asked for that cannot be used: say so once; the game goes on with its own.
void reportFont(plat::Engine& engine, const CommandLine& o, std::ostream& err) {
  if (o.fontPath.empty()) return;
  auto* ui = engine.scene().service<plat::UiSystem>();
  if (!ui) return;
  const plat::Font* font = ui->resources().font();
  if (font && font->path() == o.fontPath) return;
  std::string why = "not a font";
  if (!ui->resources().fontLog().empty()) {
    why = ui->resources().fontLog().front();
    if (why.rfind("font: ", 0) == 0) why.erase(0, 6);
  }
  err << "bakery: cannot use the font " << o.fontPath << " (" << why << "); "
      << (font ? "using the game's own" : "no font found either: text shows as boxes") << "\n";
}

// The configuration cannot be read: the reason was logged once when the run was made. Show it
// where there is a screen, then quit with status 2.
int refuseBrokenContent(plat::Engine& engine, const CommandLine& o, const std::string& why,
                        std::ostream& out, std::ostream& err) {
  const bool drawn =
      engine.surface() != nullptr && ProblemScreen::build(engine.scene(),
                                                          "The game cannot start: its "
                                                          "configuration is broken.",
                                                          why);
  if (drawn && !o.screenshot.empty()) {
    engine.frame(1.0 / 60.0);
    const std::string problem = engine.renderer().readPixels().writePng(o.screenshot);
    if (problem.empty())
      out << "bakery: wrote " << o.screenshot << " (the reason the game cannot start)\n";
    else
      err << "bakery: cannot write the picture: " << problem << "\n";
  } else if (drawn) {
    FrameLimiter limiter(30);
    double frameSeconds = 1.0 / 30.0;
    while (!StopSignals::requested() && engine.pumpEvents()) {
      engine.frame(frameSeconds);
      frameSeconds = limiter.endFrame();
    }
  }
  engine.shutdown();
  return kRefused;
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

// Headless at `--speed` times real time: after each step, sleeps until that step is due. Each
// step is due a fixed wall time after the one before, so no product of steps can overflow.
std::function<void()> pacer(const CommandLine& o, float fixedStep) {
  if (o.speed <= 0) return [] {};
  const auto pace = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(fixedStep / o.speed));
  return [pace, due = std::chrono::steady_clock::now()]() mutable {
    due += pace;
    std::this_thread::sleep_until(due);
  };
}

int runHeadless(plat::Engine& engine, const CommandLine& o, std::ostream& out) {
  plat::Scene& scene = engine.scene();
  const uint64_t steps = stepLimit(o, scene.time().fixedDeltaTime, UINT64_MAX);
  StepCommits commits(engine.store(), o.printCommits ? &out : nullptr);
  auto pace = pacer(o, scene.time().fixedDeltaTime);
  for (uint64_t done = 0; done < steps && !StopSignals::requested(); ++done) {
    engine.loop().runSteps(1);
    commits.afterStep(scene.time().stepCount);
    pace();
  }
  out << "bakery: ran " << scene.time().stepCount << " steps (" << scene.time().fixedTime
      << " game seconds) in level " << scene.levelName() << "\n";
  engine.shutdown();
  return 0;
}

int runHeadlessAutoplay(plat::Engine& engine, const CommandLine& o, std::ostream& out) {
  StepCommits commits(engine.store(), o.printCommits ? &out : nullptr);
  plat::Scene& scene = engine.scene();
  auto pace = pacer(o, scene.time().fixedDeltaTime);
  runAutoplay(engine, autoplayMinutes(o, scene.time().fixedDeltaTime), false, out, [&] {
    commits.afterStep(scene.time().stepCount);
    pace();
    return !StopSignals::requested();
  });
  engine.shutdown();
  return 0;
}

int runScreenshot(plat::Engine& engine, const CommandLine& o, std::ostream& out,
                  std::ostream& err) {
  plat::Scene& scene = engine.scene();
  StepCommits commits(engine.store(), o.printCommits ? &out : nullptr);
  const auto keepGoing = [&] {
    commits.afterStep(scene.time().stepCount);
    return !StopSignals::requested();
  };
  if (o.autoplay) {
    // A late-game picture: the steps are played undrawn, at headless speed, and the picture
    // is drawn once at the end.
    engine.loop().removeSystem(engine.renderer());
    runAutoplay(engine, autoplayMinutes(o, scene.time().fixedDeltaTime), false, out, keepGoing);
    engine.loop().addSystem(engine.renderer());
  } else {
    // Enough steps by default for the loading screen to hand over and things to settle.
    const uint64_t steps = stepLimit(o, scene.time().fixedDeltaTime, 120);
    for (uint64_t done = 0; done < steps && !StopSignals::requested(); ++done) {
      engine.loop().runSteps(1);
      commits.afterStep(scene.time().stepCount);
    }
  }
  if (StopSignals::requested()) {
    engine.shutdown();
    out << "bakery: stopped before the picture was taken; " << o.screenshot << " was not written\n";
    return 0;
  }
  if (o.autoplay) engine.renderer().render();
  const std::string problem = engine.renderer().readPixels().writePng(o.screenshot);
  engine.shutdown();
  if (!problem.empty()) {
    err << "bakery: cannot write the picture: " << problem << "\n";
    return 1;
  }
  out << "bakery: wrote " << o.screenshot << " (" << o.width << "x" << o.height << ", level "
      << scene.levelName() << ", step " << scene.time().stepCount << ")\n";
  return 0;
}

int runWindow(plat::Engine& engine, const CommandLine& o) {
  plat::Scene& scene = engine.scene();
  const uint64_t steps = stepLimit(o, scene.time().fixedDeltaTime, UINT64_MAX);
  FrameLimiter limiter(engine.loop().targetFrameRate());
  double frameSeconds = 1.0 / 60.0;
  while (!StopSignals::requested() && scene.time().stepCount < steps && engine.pumpEvents()) {
    engine.frame(frameSeconds);
    limiter.setTarget(engine.loop().targetFrameRate());
    frameSeconds = limiter.endFrame();
  }
  engine.shutdown();
  return 0;
}

// The level is loaded: plays it the way the options ask.
int runLevel(plat::Engine& engine, const CommandLine& o, std::ostream& out, std::ostream& err) {
  if (!o.screenshot.empty()) return runScreenshot(engine, o, out, err);
  if (o.autoplay && o.headless) return runHeadlessAutoplay(engine, o, out);
  if (o.autoplay) {
    // In the window at real speed, so a person can watch.
    runAutoplay(engine, autoplayMinutes(o, engine.scene().time().fixedDeltaTime), true, out,
                [] { return !StopSignals::requested(); });
    engine.shutdown();
    return 0;
  }
  if (o.headless) return runHeadless(engine, o, out);
  return runWindow(engine, o);
}

}  // namespace

int run(const CommandLine& given, std::ostream& out, std::ostream& err) {
  // First of all: a stop during start-up is honoured too, and SDL keeps handlers it finds.
  StopSignals signals;
  ReplaySession session;
  if (!session.prepare(given, err)) return kRefused;
  const CommandLine& o = session.options();
  std::optional<plat::DataFolderLock> lock;
  if (!lockDataFolder(o, lock, err)) return kRefused;

  std::string error;
  plat::EngineOptions options = engineOptions(o);
  session.adjust(options);
  std::unique_ptr<plat::Engine> engine = plat::Engine::create(options, error);
  if (!engine) {
    err << "bakery: " << error << "\n";
    if (o.screenshot.empty() && !o.headless)
      err << "bakery: without a display, try --headless or --screenshot FILE.png\n";
    return kRefused;
  }
  if (!session.attach(*engine, err)) return kRefused;
  reportFont(*engine, o, err);
  // The run's configuration, read once before any level; the reason went to the log.
  if (!content::GameRun::of(engine->scene(), &error))
    return refuseBrokenContent(*engine, o, error, out, err);

  DemoLevels demos(engine->scene(), o.debug);
  if (!startLevel(*engine, o, err)) return kRefused;
  if (session.replaying()) return session.replay(*engine, out, err);
  return session.finish(runLevel(*engine, o, out, err), out, err);
}

}  // namespace app
