#pragma once

#include <string>
#include <vector>

#include "game/debug/Log.h"
#include "game/tick/Movers.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"

namespace bakery::testing {

// A run as the app wires it: the run's movers and log offered to a scene, driven by a loop. The
// log's lines are kept for the test to read.
struct DebugRun {
  DebugRun() {
    scene.provide<Movers>(movers);
    scene.provide<Log>(log);
  }

  std::vector<std::string> lines;
  int breaks = 0;
  Movers movers;
  Log log{movers, [this](std::string_view l) { lines.emplace_back(l); }, [this] { ++breaks; }};
  plat::Scene scene;
  plat::GameLoop loop{scene};
};

}  // namespace bakery::testing
