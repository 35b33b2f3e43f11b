#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/levels/GameRun.h"
#include "game/status/GameStatusSO.h"
#include "game/world/BakeryWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/TestEngine.h"

namespace testsupport {

// Which level starts and what is done before it is built.
struct LevelSetup {
  std::string name = "Main";
  bool debugPage = false;  // as `--debug` (debug builds always have it)
  // Runs once the engine is up, before the run and the level are made: a test offers its
  // stand-ins or writes the save it starts from here.
  std::function<void(plat::Engine&)> before{};
};

// The game as the app starts it, on a test's engine: the run, the app's levels, then `name`.
class GameLevel : public TestEngine {
 public:
  explicit GameLevel(const EngineSetup& engine = {}, const LevelSetup& level = {});

  content::GameRun& run();
  bakery::GameStatusSO& status();
  // The world of the main level; null in a level without one.
  bakery::BakeryWorld* world();
  // The text of a HUD element's label (its first child's); empty when there is none.
  std::string label(const char* name);

  // Every component T on an object of the scene, in the scene's order (with `activeOnly`, those
  // on an active object).
  template <class T>
  std::vector<T*> all(bool activeOnly = false) {
    std::vector<T*> out;
    for (const auto& obj : scene().objects())
      if (!activeOnly || obj->activeInHierarchy())
        if (T* c = obj->getComponent<T>()) out.push_back(c);
    return out;
  }
  template <class T>
  T* first() {
    const std::vector<T*> found = all<T>();
    return found.empty() ? nullptr : found.front();
  }
};

// A save where floors 0 to `unlocked` - 1 are bought, each with its own product, and the next one
// is for sale: for LevelSetup::before.
std::function<void(plat::Engine&)> boughtFloors(int unlocked);

}  // namespace testsupport
