#include "platform/scene/GameLoop.h"

#include <algorithm>

namespace plat {

void GameLoop::addSystem(LoopSystem& system) {
  if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end())
    systems_.push_back(&system);
}

void GameLoop::removeSystem(LoopSystem& system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void GameLoop::frame(double realSeconds) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->beginFrame(realSeconds);
  Time& t = scene_.time();
  const float unscaled =
      static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(t.maximumDeltaTime)));
  t.unscaledDeltaTime = unscaled;
  t.deltaTime = unscaled * t.timeScale;
  t.realtimeSinceStartup += realSeconds;
  ++t.frameCount;

  scene_.runPendingStarts();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->routeInput();

  // A small tolerance, so a frame of exactly one step's length always pays for that step.
  accumulator_ += t.deltaTime;
  const double step = t.fixedDeltaTime;
  while (accumulator_ + 1e-7 >= step) {
    accumulator_ -= step;
    t.inFixedStep = true;
    t.fixedTime += step;
    ++t.stepCount;
    scene_.runPendingStarts();
    scene_.fixedUpdate(t.fixedDeltaTime);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(t.fixedDeltaTime);
    scene_.flushDestroyed();
    t.inFixedStep = false;
  }
  if (accumulator_ < 0) accumulator_ = 0;

  t.time += t.deltaTime;
  scene_.update(t.deltaTime);
  scene_.routines().resume(t.time, t.frameCount);
  scene_.delayedCalls().run(t.time);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->frame(t.deltaTime);
  scene_.lateUpdate(t.deltaTime);
  scene_.flushDestroyed();
  scene_.applyPendingLevel();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->render();
}

void GameLoop::runSteps(uint64_t steps) {
  const Time& t = scene_.time();
  const uint64_t target = t.stepCount + steps;
  while (t.stepCount < target) {
    const float scale = t.timeScale > 0.0f ? t.timeScale : 1.0f;
    frame(t.fixedDeltaTime / scale);
    if (t.timeScale <= 0.0f) break;  // a paused world never reaches the target
  }
}

}  // namespace plat
