#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/tick/Move.h"
#include "platform/scene/Weak.h"

namespace plat {
class Scene;
}

namespace bakery {

class IMove;

// The movers of the whole run and the count of fixed steps dispatched to them. One instance
// lives as long as the run (across level loads) and is offered to the scene as a service; the
// Move component of a level drives it.
//
// Order matters to the game: movers are called in registration order, and the count is read
// again before every call, so a mover registered during a pass runs in that pass, and one that
// unregisters during a pass makes the next one wait for the following step.
class Movers {
 public:
  Movers() = default;
  Movers(const Movers&) = delete;
  Movers& operator=(const Movers&) = delete;

  // Appends; a mover registered twice is called twice per step.
  void registerMover(IMove& mover);
  // Removes the first occurrence; nothing happens when it is not registered.
  void unregisterMover(IMove& mover);
  bool isRegistered(const IMove& mover) const;
  int moverCount() const { return static_cast<int>(movers_.size()); }

  // One fixed step: every mover, then the step count.
  void tick(float deltaTime);
  // Fixed steps dispatched since the run began (not drawn frames).
  int64_t frame() const { return frame_; }

  Move* current() const { return current_.get(); }
  void setCurrent(Move* dispatcher) { current_.reset(dispatcher); }

 private:
  struct Entry {
    IMove* mover;
    // Set for movers that are scene objects: one destroyed without unregistering is dropped
    // rather than called.
    plat::Weak<plat::Object> life;
    bool tracked;
  };
  std::vector<Entry> movers_;
  int64_t frame_ = 0;
  plat::Weak<Move> current_;
};

}  // namespace bakery
