#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"

namespace plat {
struct Image;
}  // namespace plat

namespace testsupport {

// How a test's engine starts. Unlike the app's defaults: no sound device, the save in memory,
// a fixed seed and no window.
struct EngineSetup {
  plat::EngineOptions::Display display = plat::EngineOptions::Display::Offscreen;
  std::string dataDir = "-";  // "-": the save in memory only
  uint64_t seed = 11;
  int width = 540;
  int height = 1200;
  double commitIntervalSeconds = 0.0;
  std::optional<plat::EngineOptions::ClockStart> clockStart{};
};

// A real engine for one test, shut down at its end. It may fail to start where there is no
// offscreen GL: a test checks started() and skips with error().
class TestEngine {
 public:
  explicit TestEngine(const EngineSetup& setup = {});
  ~TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  bool started() const { return engine_ != nullptr; }
  const std::string& error() const { return error_; }
  plat::Engine& engine() { return *engine_; }
  plat::Scene& scene() { return engine_->scene(); }
  // Fixed steps, each drawn on a display.
  void steps(int n);
  // The picture drawn last.
  plat::Image shot();
  // Writes the picture drawn last into the build folder as `file`, for a person to look at.
  void picture(const std::string& file);
  // Ends the run as the app does (the save's last commit), as the destructor does otherwise. A
  // fixture whose members the scene uses ends it in its own destructor, before they go.
  void shutdown();

 protected:
  std::string error_;

 private:
  std::unique_ptr<plat::Engine> engine_;
};

}  // namespace testsupport
