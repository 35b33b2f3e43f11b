#pragma once

#include "app/replay/Checkpoints.h"
#include "app/replay/FrameEncoder.h"
#include "app/replay/ReplayRecord.h"
#include "platform/input/InputTap.h"
#include "platform/scene/LoopSystem.h"

namespace plat {
class Engine;
}

namespace app {

// Records a run as it is played: every input the engine's input takes, every frame's wall time
// and the state checksums. Made before the first frame, once the engine is set up from the
// record's header (seed, clock, screen) and the save is open; hooks itself into the input and
// the loop until detach() (an engine torn down first takes the hooks with it).
class Recorder : public plat::LoopSystem, public plat::InputTap {
 public:
  // `header`: what the run starts from; the save's entries are read here.
  Recorder(plat::Engine& engine, ReplayRecord header);
  void detach();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void onInput(const plat::InputEvent& event) override { encoder_.input(event); }
  void beginFrame(double realSeconds) override { encoder_.frame(realSeconds); }

  // The record of the run so far.
  ReplayRecord record();

 private:
  plat::Engine& engine_;
  ReplayRecord record_;
  FrameEncoder encoder_;
  Checkpoints checkpoints_;
};

}  // namespace app
