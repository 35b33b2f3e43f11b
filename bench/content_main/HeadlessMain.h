#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/data/ContentDir.h"
#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"

// The Main level without a display, its save in a folder of its own on disk (committed at the
// end of every step that saved, as the game does), after a second of play. `engine` is null
// when the engine could not start; the benchmark is then skipped with the reason.
struct HeadlessMain {
  HeadlessMain(benchmark::State& state, const std::string& folder) {
    content::setContentDir(std::string(BAKERY_SOURCE_DIR) + "/content/data");
    dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(dir);
    plat::EngineOptions o;
    o.display = plat::EngineOptions::Display::None;
    o.sound = false;
    o.dataDir = dir.string();
    o.seed = 5;
    std::string error;
    engine = plat::Engine::create(o, error);
    if (!engine) {
      state.SkipWithError(error.c_str());
      return;
    }
    content::registerLevels(engine->scene());
    engine->scene().loadLevel("Main");
    engine->scene().applyPendingLevel();
    engine->loop().runSteps(50);
  }
  ~HeadlessMain() {
    if (engine) engine->shutdown();
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<plat::Engine> engine;
};
