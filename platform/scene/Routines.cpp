#include "platform/scene/Routines.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace plat {

Routines::~Routines() {
  clear();
}

void Routines::clear() {
  for (Entry& e : entries_)
    if (e.state) e.state->stopped = true;
  entries_.clear();
}

RoutineId Routines::start(Component& owner, Routine routine, double now, uint64_t frame) {
  if (!routine.valid()) return 0;
  Entry e;
  e.owner = Weak<Component>(owner);
  e.ownerKey = &owner;
  e.state = std::make_unique<RoutineState>();
  e.state->id = nextId_++;
  e.state->resumePoint = routine.handle();
  routine.handle().promise().state = e.state.get();
  e.routine = std::move(routine);
  const RoutineId id = e.state->id;
  entries_.push_back(std::move(e));
  // The first step runs now. Index, not reference: the step may start more routines.
  const size_t index = entries_.size() - 1;
  ++depth_;
  step(entries_[index], now, frame);
  --depth_;
  if (depth_ == 0) compact();
  return id;
}

void Routines::step(Entry& e, double now, uint64_t frame) {
  RoutineState& s = *e.state;
  s.now = now;
  s.frame = frame;
  s.wait = RoutineState::Wait::None;
  s.running = true;
  // Copy: the entry may move if the routine starts another one.
  RoutineState* state = e.state.get();
  std::coroutine_handle<> point = s.resumePoint;
  point.resume();
  state->running = false;
}

void Routines::stop(RoutineId id) {
  for (Entry& e : entries_)
    if (e.state && e.state->id == id) e.state->stopped = true;
  if (depth_ == 0) compact();
}

void Routines::stopAll(const Component& owner) {
  for (Entry& e : entries_)
    if (e.ownerKey == &owner && e.state) e.state->stopped = true;
  if (depth_ == 0) compact();
}

void Routines::resume(double now, uint64_t frame) {
  ++depth_;
  const size_t n = entries_.size();  // routines started during this pass wait for the next
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    RoutineState& s = *e.state;
    if (s.stopped || e.routine.handle().done() || !e.owner) continue;
    bool due = false;
    switch (s.wait) {
      case RoutineState::Wait::None:
        due = true;
        break;
      case RoutineState::Wait::Seconds:
        due = now + 1e-6 >= s.wakeTime;
        break;
      case RoutineState::Wait::Frame:
        due = frame >= s.wakeFrame;
        break;
      case RoutineState::Wait::Until:
        due = !s.until || s.until();
        break;
    }
    if (due && !s.stopped && entries_[i].owner) step(entries_[i], now, frame);
  }
  --depth_;
  if (depth_ == 0) compact();
}

void Routines::compact() {
  // Finished, stopped and orphaned routines go; destroying the top frame destroys the nested
  // frames it owns.
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(),
                     [](const Entry& e) {
                       return !e.state->running &&
                              (e.state->stopped || e.routine.handle().done() || !e.owner);
                     }),
      entries_.end());
}

size_t Routines::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    return !e.state->stopped && !e.routine.handle().done() && e.owner;
  }));
}

}  // namespace plat
