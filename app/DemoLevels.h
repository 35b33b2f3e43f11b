#pragma once

#include <memory>

namespace plat {
class Scene;
}

namespace content {
class HudDemo;
}

namespace app {

// The show rooms, reachable with --level: "Demo" (characters and props), "UiDemo" (the interface
// controls) and "HudDemo" (the game's HUD and windows on the run's game status). Keeps what the
// levels need for as long as it lives: make it after the engine and keep it until shutdown.
class DemoLevels {
 public:
  DemoLevels(plat::Scene& scene, bool debugPage);
  ~DemoLevels();
  DemoLevels(const DemoLevels&) = delete;
  DemoLevels& operator=(const DemoLevels&) = delete;

 private:
  std::unique_ptr<content::HudDemo> hud_;
};

}  // namespace app
