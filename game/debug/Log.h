#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {
class LogSink;
class Scene;
}  // namespace plat

namespace bakery {

class Movers;

// The game's debug log: every line carries the number of fixed steps dispatched so far, so a
// line can be matched with the tick that wrote it. One instance lives for the run and is offered
// to the scene as a service.
class Log {
 public:
  using Writer = std::function<void(std::string_view line)>;
  using Breaker = std::function<void()>;

  // `breaker` stops in the debugger; leave it empty where nobody is attached (tests, CI).
  Log(const Movers& movers, Writer writer, Breaker breaker = {});
  // Through the platform's sink and its debug break; the sink must outlive the log.
  Log(const Movers& movers, plat::LogSink& sink);

  void info(std::string_view msg) const;
  // A problem worth a developer's attention: the red line, without stopping.
  void error(std::string_view msg) const;
  // The red line, then the debug break.
  void fail(std::string_view msg) const;

  static std::string infoLine(int64_t frame, std::string_view msg);
  static std::string breakLine(int64_t frame, std::string_view msg);

  // Writes an error through the scene's log, or to stderr when the scene has none.
  static void reportIn(const plat::Scene& scene, std::string_view msg);

 private:
  const Movers& movers_;
  Writer writer_;
  Breaker breaker_;
};

}  // namespace bakery
