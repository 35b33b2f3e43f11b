#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "game/core/status/GameStatusSO.h"
#include "game/world/BakeryWorld.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace content::testing {

// One run of the app's levels on an offscreen engine saving into `dataDir`, started in `level`.
// `before` runs on the scene before the level is built (a test offers its stand-ins there).
struct GameLevel {
  GameLevel(const std::string& dataDir, const std::string& level,
            const std::function<void(plat::Scene&)>& before = {}, uint64_t seed = 11) {
    plat::EngineOptions o;
    o.display = plat::EngineOptions::Display::Offscreen;
    o.sound = false;
    o.dataDir = dataDir;
    o.seed = seed;
    o.width = 540;
    o.height = 1200;
    std::string error;
    engine = plat::Engine::create(o, error);
    if (!engine) return;
    if (before) before(scene());
    registerLevels(scene(), true);
    scene().loadLevel(level);
    scene().applyPendingLevel();
  }
  ~GameLevel() {
    if (engine) engine->shutdown();
  }
  plat::Scene& scene() { return engine->scene(); }
  void steps(int n) { engine->loop().runSteps(static_cast<uint64_t>(n)); }
  bakery::BakeryWorld* world() {
    return dynamic_cast<bakery::BakeryWorld*>(content::GameRun::worldOf(scene()));
  }
  bakery::GameStatusSO& status() { return GameRun::of(scene())->gameStatus(); }
  // The text of a HUD element's label (its first child's).
  std::string label(const char* name) {
    plat::GameObject* o = scene().find(name);
    if (!o || o->transform().children().empty()) return "";
    plat::Label* l = o->transform().children().front()->gameObject().getComponent<plat::Label>();
    return l ? l->text() : "";
  }
  template <class T>
  std::vector<T*> all() {
    std::vector<T*> out;
    for (const auto& obj : scene().objects())
      if (T* c = obj->getComponent<T>()) out.push_back(c);
    return out;
  }
  void picture(const std::string& file) {
    EXPECT_EQ(engine->renderer().readPixels().writePng(std::string(BAKERY_BINARY_DIR) + "/" + file),
              "");
  }
  std::unique_ptr<plat::Engine> engine;
};

}  // namespace content::testing
