#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace plat {

using RoutineId = uint64_t;
struct RoutineState;

// A routine: code that waits. Write a function returning Routine and use
//   co_await WaitSeconds{0.2f};   // game seconds
//   co_await NextFrame{};         // resume on the next frame
//   co_await WaitUntil{[&] { return ready; }};
//   co_await otherRoutine();      // run a nested routine to its end
// and start it with Component::startRoutine. The routine is lazy until started; its first step
// runs inside the start call.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;         // the top-level routine's scheduler entry
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto c = h.promise().continuation) return c;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { destroy(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
    handle_.promise().state = awaiting.promise().state;
    handle_.promise().continuation = awaiting;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  void destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended routine waits for; filled in by the awaiters below.
struct RoutineState {
  RoutineId id = 0;
  std::coroutine_handle<> resumePoint;  // innermost suspended frame
  enum class Wait { None, Seconds, Frame, Until } wait = Wait::None;
  double wakeTime = 0.0;
  uint64_t wakeFrame = 0;
  std::function<bool()> until;
  bool running = false;
  bool stopped = false;
  // Read by the awaiters: the scheduler's clock at suspension.
  double now = 0.0;
  uint64_t frame = 0;
};

namespace detail {
template <class P>
RoutineState& stateOf(std::coroutine_handle<P> h) {
  return *h.promise().state;
}
}  // namespace detail

struct WaitSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept {
    RoutineState& s = detail::stateOf(h);
    s.resumePoint = h;
    s.wait = RoutineState::Wait::Seconds;
    s.wakeTime = s.now + seconds;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const noexcept {
    RoutineState& s = detail::stateOf(h);
    s.resumePoint = h;
    s.wait = RoutineState::Wait::Frame;
    s.wakeFrame = s.frame + 1;
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    RoutineState& s = detail::stateOf(h);
    s.resumePoint = h;
    s.wait = RoutineState::Wait::Until;
    s.until = std::move(condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace plat
