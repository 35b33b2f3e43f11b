#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Routine.h"
#include "platform/scene/Weak.h"

namespace plat {

class Component;

// The scheduler of every running routine. Routines resume once per frame, in the order they
// were started, when what they wait for has come; a routine whose owner is gone never resumes.
class Routines {
 public:
  Routines() = default;
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;
  ~Routines();

  RoutineId start(Component& owner, Routine routine, double now, uint64_t frame);
  void stop(RoutineId id);
  void stopAll(const Component& owner);
  // Resumes what is due at game time `now` in frame `frame`.
  void resume(double now, uint64_t frame);
  size_t count() const;
  // Drops every routine without resuming it.
  void clear();

 private:
  struct Entry {
    Weak<Component> owner;
    const Component* ownerKey = nullptr;
    Routine routine;
    std::unique_ptr<RoutineState> state;
  };
  void step(Entry& e, double now, uint64_t frame);
  void compact();

  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  int depth_ = 0;  // > 0 while resuming: erase lazily
};

}  // namespace plat
