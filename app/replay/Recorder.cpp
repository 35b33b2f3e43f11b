/*
 * Ties a FrameEncoder and Checkpoints to a live engine and puts what they gather into one
 * ReplayRecord.
 */
#include "app/replay/Recorder.h"

#include "app/replay/SaveSnapshot.h"
#include "platform/engine/Engine.h"

namespace app {

Recorder::Recorder(plat::Engine& engine, ReplayRecord header)
    : engine_(engine),
      record_(std::move(header)),
      checkpoints_(engine.scene(), record_.checkEvery,
                   [this](std::uint64_t, std::uint64_t sum) { record_.checksums.push_back(sum); }) {
  // Copied before the hooks go in, so the record holds the save as it was at the start of the run.
  record_.save = takeSave(engine.store());
  engine.input().setTap(this);
  engine.loop().addSystem(*this);
  engine.loop().addSystem(checkpoints_);
}

void Recorder::detach() {
  engine_.input().setTap(nullptr);
  engine_.loop().removeSystem(*this);
  engine_.loop().removeSystem(checkpoints_);
}

ReplayRecord Recorder::record() {
  // Works on a copy, so recording can go on afterwards.
  ReplayRecord r = record_;
  r.input = encoder_.bytes();
  r.frames = encoder_.frames();
  r.steps = engine_.scene().time().stepCount;
  return r;
}

}  // namespace app
