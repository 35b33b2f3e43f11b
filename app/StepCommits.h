#pragma once

#include <cstdint>
#include <ostream>

#include "platform/storage/SettingsStore.h"

namespace app {

// Headless runs commit the save by game progress rather than by wall time: every `kSteps` fixed
// steps, so a run's saves fall at the same game moments on a fast machine and a slow one. With
// `announce`, each commit that reached the disk is followed by a line "committed step N" there,
// for whoever watches the run (the crash-safety test kills by it).
class StepCommits {
 public:
  // Two game seconds: the commits cost a few per cent of a headless run, and a crash loses at
  // most two game seconds.
  static constexpr uint64_t kSteps = 100;

  StepCommits(plat::SettingsStore& store, std::ostream* announce)
      : store_(store), announce_(announce) {}

  // Call after every fixed step with the scene's step count.
  void afterStep(uint64_t stepCount) {
    if (stepCount % kSteps != 0) return;
    if (store_.hasChanges() && !store_.commit()) return;  // the store says why, once
    if (announce_) *announce_ << "committed step " << stepCount << "\n" << std::flush;
  }

 private:
  plat::SettingsStore& store_;
  std::ostream* announce_;
};

}  // namespace app
