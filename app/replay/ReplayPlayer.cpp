/*
 * Feeds a record's decoded frames to the engine one after another and compares state checksums on
 * the way. play() drives the engine, while checkpoint() is called back through checkpoints_ and
 * keeps the results that the accessors return. The record is held by reference and has to outlive
 * the player.
 */
#include "app/replay/ReplayPlayer.h"

#include <cstdio>
#include <ostream>

#include "app/replay/FrameDecoder.h"
#include "app/replay/Hash64.h"
#include "platform/engine/Engine.h"

namespace app {
namespace {

constexpr double kPrintEverySeconds = 60.0;

std::string hex(std::uint64_t v) {
  return Hash64::text(v);
}

}  // namespace

ReplayPlayer::ReplayPlayer(plat::Engine& engine, const ReplayRecord& record, std::ostream& out,
                           bool verify)
    : engine_(engine),
      record_(record),
      out_(out),
      verify_(verify),
      checkpoints_(engine.scene(), record.checkEvery,
                   [this](std::uint64_t step, std::uint64_t sum) { checkpoint(step, sum); }) {
  engine.loop().addSystem(checkpoints_);
}

ReplayPlayer::~ReplayPlayer() {
  // The callback in checkpoints_ captures this player, so it leaves the loop before the player is
  // gone.
  engine_.loop().removeSystem(checkpoints_);
}

void ReplayPlayer::checkpoint(std::uint64_t step, std::uint64_t sum) {
  // The first sum comes after one full interval: at an interval of 50, step 150 has index 2.
  const std::uint64_t index = step / record_.checkEvery - 1;
  const bool recorded = index < record_.checksums.size();
  const bool same = recorded && record_.checksums[index] == sum;
  if (recorded) {
    ++compared_;
    // Zero stands for no difference yet, so later differences do not overwrite the first.
    if (!same && firstDifferent_ == 0) {
      firstDifferent_ = step;
      recordedSum_ = record_.checksums[index];
      replayedSum_ = sum;
    }
  }
  const double fixed = static_cast<double>(engine_.scene().time().fixedDeltaTime);
  // A fixed step of 0.02 s gives 3000 steps a line; adding 0.5 rounds to the nearest count instead
  // of cutting off.
  const auto perPrint = static_cast<std::uint64_t>(kPrintEverySeconds / fixed + 0.5);
  if (perPrint == 0 || step % perPrint != 0) return;
  const auto seconds = static_cast<std::uint64_t>(static_cast<double>(step) * fixed + 0.5);
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02llu:%02llu", static_cast<unsigned long long>(seconds / 60),
                static_cast<unsigned long long>(seconds % 60));
  out_ << "replay " << clock << "  step " << step << "  checksum " << hex(sum);
  if (verify_)
    out_ << (!recorded ? "  (not in the record)"
             : same    ? "  same as recorded"
                       : "  DIFFERS: recorded " + hex(record_.checksums[index]));
  out_ << "\n" << std::flush;
}

bool ReplayPlayer::play(std::uint64_t maxSteps, const std::function<bool()>& keepGoing) {
  plat::Input& input = engine_.input();
  const plat::Time& time = engine_.scene().time();
  FrameDecoder frames(record_.input, record_.frames);
  RecordedFrame f;
  // The limit is tested between whole frames, so a frame that runs several steps can end past it.
  while (time.stepCount < maxSteps && (!keepGoing || keepGoing())) {
    if (!frames.next(f)) break;
    for (const plat::InputEvent& e : f.events) {
      switch (e.kind) {
        case plat::InputEvent::Kind::kPointer:
          input.feed(e.pointer);
          break;
        case plat::InputEvent::Kind::kKey:
          input.keyEvent(e.scancode, e.down, e.repeat);
          break;
        case plat::InputEvent::Kind::kFocus:
          engine_.setAppFocus(e.focused);
          break;
        case plat::InputEvent::Kind::kResize:
          engine_.resizeScreen(e.width, e.height);
          break;
      }
    }
    engine_.frame(f.seconds);
  }
  // next() returns false both at the end and on damage; the error text tells them apart, and stays
  // empty after a stop by limit or by keepGoing.
  error_ = frames.error();
  return error_.empty();
}

}  // namespace app
