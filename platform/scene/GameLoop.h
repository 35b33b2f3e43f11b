#pragma once

#include <vector>

#include "platform/scene/LoopSystem.h"
#include "platform/scene/Scene.h"

namespace plat {

// Drives a scene, one drawn frame at a time. The order inside a frame:
//   0. every system's beginFrame, with the frame's wall time as given;
//   1. pending onStart calls;
//   2. every system's routeInput: the interface hands the pointer samples queued since the last
//      frame to its elements, so a tap or a joystick drag acts in this frame's steps and updates,
//      not the next frame's;
//   3. the fixed steps the frame time pays for (0.02 s each, at most maximumDeltaTime worth);
//      each step: pending onStart, onFixedUpdate hooks in registration order, every system's
//      fixedStep (physics, then its trigger and contact notifications), then destructions;
//   4. onUpdate hooks, routines, delayed calls, every system's frame (tweens, particles,
//      audio...), onLateUpdate hooks, destructions, a pending level load;
//   5. every system's render.
// Events of the window and the device (focus, backgrounding, size) reach the engine between
// frames, never inside one.
// With a fixed clock the loop is deterministic.
class GameLoop {
 public:
  explicit GameLoop(Scene& scene) : scene_(scene) {}

  void addSystem(LoopSystem& system);
  void removeSystem(LoopSystem& system);

  // One frame that took `realSeconds` of wall time.
  void frame(double realSeconds);
  // Headless: frames of exactly one fixed step each, so N steps cost N frames.
  void runSteps(uint64_t steps);

  Scene& scene() { return scene_; }
  Time& time() { return scene_.time(); }

  // The frame limiter's target; 0 means no limit. The caller sleeps, the loop only keeps it.
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int targetFrameRate() const { return targetFrameRate_; }
  // The display's refresh rate, where the engine could read it; 0 when unknown (headless).
  void setDisplayFrameRate(int fps) { displayFrameRate_ = fps > 0 ? fps : 0; }
  int displayFrameRate() const { return displayFrameRate_; }

 private:
  Scene& scene_;
  std::vector<LoopSystem*> systems_;
  double accumulator_ = 0.0;
  int targetFrameRate_ = 60;
  int displayFrameRate_ = 0;
};

}  // namespace plat
