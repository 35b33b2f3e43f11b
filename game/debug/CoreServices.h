#pragma once

#include "game/debug/Log.h"
#include "game/tick/Movers.h"

namespace plat {
class LogSink;
class Scene;
}  // namespace plat

namespace bakery {

// The run-wide pieces of the core that components find through the scene: the movers with their
// step count, and the log stamped with it. Make one per run and offer it to the scene before the
// first level is built; it must outlive the scene.
class CoreServices {
 public:
  explicit CoreServices(plat::LogSink& sink) : log_(movers_, sink) {}
  CoreServices(const CoreServices&) = delete;
  CoreServices& operator=(const CoreServices&) = delete;

  void offerTo(plat::Scene& scene);

  Movers& movers() { return movers_; }
  const Log& log() const { return log_; }

 private:
  Movers movers_;
  Log log_;
};

}  // namespace bakery
