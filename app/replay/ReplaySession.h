#pragma once

#include <iosfwd>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/replay/ReplayRecord.h"
#include "platform/engine/Engine.h"

namespace app {

class Recorder;

// What --record and --replay add to a run, in the order the run meets them: before the engine
// (the record read and checked, the run's options and clock fixed from it or for it), once the
// engine is made (the save put back, or the recorder hooked in), and at the end (the replay
// played, or the record written).
class ReplaySession {
 public:
  ReplaySession();
  ~ReplaySession();

  // False (said on `err`) when the record cannot be replayed: damaged, another format, other
  // content.
  bool prepare(const CommandLine& given, std::ostream& err);
  // The options the run goes by: the record's seed, level, size and a save in memory for a
  // replay; a fixed seed for a recording.
  const CommandLine& options() const { return options_; }
  // The clock of a recorded or replayed run follows the record, never the wall.
  void adjust(plat::EngineOptions& engine) const;
  // False (said) when a replay's data folder already holds a save.
  bool attach(plat::Engine& engine, std::ostream& err);

  bool replaying() const { return replay_.has_value(); }
  // Plays the record through; the exit status.
  int replay(plat::Engine& engine, std::ostream& out, std::ostream& err);
  // After a recorded run: writes the record; the run's status, or 1 when it could not be written.
  int finish(int status, std::ostream& out, std::ostream& err);

 private:
  CommandLine options_;
  std::optional<ReplayRecord> replay_;
  std::optional<plat::EngineOptions::ClockStart> clock_;
  std::unique_ptr<Recorder> recorder_;
  std::uint64_t inputs_ = 0;
};

}  // namespace app
