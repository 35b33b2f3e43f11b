#pragma once

#include <chrono>

#include "platform/scene/LoopSystem.h"
#include "platform/storage/SettingsStore.h"

namespace plat {

// Writes the frame's saves to disk at the very end of every frame that changed something, so a
// crash loses at most that frame. Runs fast headless: there it waits `minInterval` of wall time
// between commits, since thousands of frames can pass in a second.
class StoreCommitter : public LoopSystem {
 public:
  StoreCommitter(SettingsStore& store, double minIntervalSeconds)
      : store_(store), minInterval_(minIntervalSeconds) {}

  void render() override {
    if (!store_.hasChanges()) return;
    const auto now = std::chrono::steady_clock::now();
    if (std::chrono::duration<double>(now - last_).count() < minInterval_) return;
    last_ = now;
    store_.commit();
  }
  // Pause, focus loss, level change and quit: everything out now.
  void commitNow() {
    if (store_.hasChanges()) store_.commit();
    last_ = std::chrono::steady_clock::now();
  }

 private:
  SettingsStore& store_;
  double minInterval_;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace plat
