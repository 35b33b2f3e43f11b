/*
 * Takes one run of the game through recording, replaying or neither, as the command line asks.
 * prepare() comes first and settles the options, the seed and the start clock; adjust() passes
 * these on to the engine's options, and attach() then fills the engine's store from the record or
 * starts a Recorder. After that, replay() plays a record that was read, and finish() writes one
 * that was made. When both a replay file and a record file are given, the replay wins and nothing
 * is recorded.
 */
#include "app/replay/ReplaySession.h"

#include <chrono>
#include <limits>
#include <ostream>

#include "app/StopSignals.h"
#include "app/replay/ContentChecksum.h"
#include "app/replay/FrameDecoder.h"
#include "app/replay/Hash64.h"
#include "app/replay/RecordFile.h"
#include "app/replay/Recorder.h"
#include "app/replay/ReplayPlayer.h"
#include "app/replay/SaveSnapshot.h"
#include "content/data/ContentDir.h"
#include "platform/storage/SystemClock.h"

namespace app {
namespace {

// The exit status for a record whose inputs fail to decode during the replay; a difference or a
// picture that cannot be written gives 1.
constexpr int kRefused = 2;

// A recorded run without --seed still needs one to write down.
std::uint64_t freshSeed() {
  const auto now =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return now != 0 ? now : 1;
}

}  // namespace

// Defined here, where Recorder is a complete type, as destroying recorder_ requires.
ReplaySession::ReplaySession() = default;
ReplaySession::~ReplaySession() = default;

bool ReplaySession::prepare(const CommandLine& given, std::ostream& err) {
  options_ = given;
  if (!given.replayFile.empty()) {
    auto read = RecordFile::read(given.replayFile);
    if (!read) {
      err << "bakery: cannot replay " << given.replayFile << ": " << read.error() << "\n";
      return false;
    }
    ReplayRecord& r = read.value();
    // Every frame is read once before the run, so a damaged one refuses the replay up front.
    FrameDecoder frames(r.input, r.frames);
    // Also fills inputs_, which replay() prints. This decoder is used up by the check;
    // ReplayPlayer makes its own from the start of the input.
    if (!frames.validate(inputs_)) {
      err << "bakery: cannot replay " << given.replayFile << ": " << frames.error() << "\n";
      return false;
    }
    const std::uint64_t ours = contentChecksum(content::contentDir());
    if (r.contentChecksum != ours) {
      err << "bakery: cannot replay " << given.replayFile
          << ": it was recorded with other game content (checksum "
          << Hash64::text(r.contentChecksum) << ", this game's is " << Hash64::text(ours) << ")\n";
      return false;
    }
    // The record's values replace those from the command line, since another seed, level or screen
    // size would make a different run.
    options_.seed = r.seed;
    options_.level = r.level;
    options_.debug = r.debug;
    options_.width = r.width;
    options_.height = r.height;
    // Never the player's own save: in memory, or a folder given for the purpose.
    if (options_.dataDir.empty()) options_.dataDir = "-";
    clock_ = plat::EngineOptions::ClockStart{r.clockStart, r.utcOffset};
    // Moved last: the decoder above still views r.input, and the lines before read from r.
    replay_ = std::move(r);
  } else if (!given.recordFile.empty()) {
    // A seed from the command line is kept. attach() relies on one being set here when it fills
    // the header.
    if (!options_.seed) options_.seed = freshSeed();
    const plat::SystemClock wall;
    // Read once, so that the engine and the record's header get the same start time.
    clock_ = plat::EngineOptions::ClockStart{wall.localNow(), wall.utcOffset()};
  }
  return true;
}

void ReplaySession::adjust(plat::EngineOptions& engine) const {
  if (clock_) engine.clockStart = clock_;
  // When recording, the seed is in options_ and just the clock is set here.
  if (replay_) engine.seed = replay_->seed;
}

bool ReplaySession::attach(plat::Engine& engine, std::ostream& err) {
  if (replay_) {
    // Entries already there would mix with the recorded ones and change what the run starts from.
    if (!engine.store().keys().empty()) {
      err << "bakery: the replay starts from the record's own save; " << options_.dataDir
          << " already holds one (give an empty folder, or none to keep it in memory)\n";
      return false;
    }
    putSave(engine.store(), replay_->save);
    return true;
  }
  if (options_.recordFile.empty()) return true;
  ReplayRecord header;
  header.contentChecksum = contentChecksum(content::contentDir());
  header.seed = *options_.seed;
  header.level = options_.level;
  header.debug = options_.debug;
  // The size comes from the engine's screen and not from the options, so the record holds what the
  // run really started with.
  header.width = engine.screen().width();
  header.height = engine.screen().height();
  header.clockStart = clock_->localNow;
  header.utcOffset = clock_->utcOffset;
  recorder_ = std::make_unique<Recorder>(engine, std::move(header));
  return true;
}

int ReplaySession::replay(plat::Engine& engine, std::ostream& out, std::ostream& err) {
  const ReplayRecord& r = *replay_;
  const bool picture = !options_.screenshot.empty();
  // Without a step limit the largest value stands in, and the replay runs to the record's end or a
  // stop signal.
  const std::uint64_t maxSteps = options_.steps ? static_cast<std::uint64_t>(*options_.steps)
                                                : std::numeric_limits<std::uint64_t>::max();
  out << "bakery: replaying " << options_.replayFile << ": " << r.frames << " frames, " << inputs_
      << " inputs, " << r.steps << " steps, seed " << r.seed << ", "
      << (r.save.empty() ? std::string("a new game")
                         : "a save of " + std::to_string(r.save.size()) + " entries")
      << "\n";
  ReplayPlayer player(engine, r, out, options_.verify);
  // A picture comes once, at the end: the steps before it are played undrawn.
  if (picture) engine.loop().removeSystem(engine.renderer());
  const bool played = player.play(maxSteps, [] { return !StopSignals::requested(); });
  const plat::Time& time = engine.scene().time();
  out << "bakery: replayed " << time.stepCount << " steps (" << time.fixedTime
      << " game seconds) in level " << engine.scene().levelName() << "\n";
  int status = 0;
  if (!played) {
    err << "bakery: " << options_.replayFile << ": " << player.error() << "\n";
    status = kRefused;
  } else if (picture && !StopSignals::requested()) {
    // The renderer was taken out of the loop before playing, so it goes back in and draws the
    // final state once before the pixels are read.
    engine.loop().addSystem(engine.renderer());
    engine.renderer().render();
    const std::string problem = engine.renderer().readPixels().writePng(options_.screenshot);
    if (problem.empty()) {
      out << "bakery: wrote " << options_.screenshot << "\n";
    } else {
      err << "bakery: cannot write the picture: " << problem << "\n";
      status = 1;
    }
  }
  if (status == 0 && options_.verify) {
    // Ending early is fine when a step limit or a stop signal may have caused it; otherwise the
    // step count has to match the record's.
    const bool whole = options_.steps || StopSignals::requested() || time.stepCount == r.steps;
    // A difference is reported ahead of a wrong length, being the earlier sign that the runs
    // parted. With the first one at step 150 and an interval of 50, the sums were equal up to step
    // 100.
    if (player.firstDifferentStep() != 0) {
      const double at = static_cast<double>(player.firstDifferentStep()) * time.fixedDeltaTime;
      out << "bakery: the replay differs from the record first at step "
          << player.firstDifferentStep() << " (" << at << " game seconds): recorded "
          << Hash64::text(player.recordedAt()) << ", replayed " << Hash64::text(player.replayedAt())
          << "; equal up to step " << player.firstDifferentStep() - r.checkEvery << "\n";
      status = 1;
    } else if (!whole) {
      out << "bakery: the replay ended at step " << time.stepCount << ", the record at step "
          << r.steps << "\n";
      status = 1;
    } else {
      out << "bakery: verified: " << player.compared() << " checksums (every " << r.checkEvery
          << " steps), all equal to the record's\n";
    }
  }
  engine.shutdown();
  return status;
}

int ReplaySession::finish(int status, std::ostream& out, std::ostream& err) {
  // Nothing was recorded, so the status passes through unchanged.
  if (!recorder_) return status;
  recorder_->detach();
  // record() reads the step count from the engine's scene, so the engine still has to be there at
  // this point.
  const ReplayRecord r = recorder_->record();
  recorder_.reset();
  const std::string problem = RecordFile::write(r, options_.recordFile);
  if (!problem.empty()) {
    err << "bakery: the record was not written: " << problem << "\n";
    // An earlier failure keeps its own status: 2 stays 2, while 0 becomes 1.
    return status != 0 ? status : 1;
  }
  out << "bakery: recorded " << r.frames << " frames, " << r.steps << " steps into "
      << options_.recordFile << "\n";
  return status;
}

}  // namespace app
