#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/replay/Checkpoints.h"
#include "app/replay/ReplayRecord.h"

namespace plat {
class Engine;
}

namespace app {

// Plays a record again on an engine set up from its header, with the level loaded: each frame's
// inputs go in through the same paths the live ones took, then the frame runs with the recorded
// wall time. Prints the state checksum every game minute; compares every checksum with the
// record's and keeps the first that differs.
class ReplayPlayer {
 public:
  ReplayPlayer(plat::Engine& engine, const ReplayRecord& record, std::ostream& out, bool verify);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Plays until the record ends, `maxSteps` are done or `keepGoing` says stop. False when the
  // record's inputs turned out damaged (error() says where).
  bool play(std::uint64_t maxSteps, const std::function<bool()>& keepGoing);

  const std::string& error() const { return error_; }
  std::uint64_t compared() const { return compared_; }
  // 0 while every checksum compared was equal.
  std::uint64_t firstDifferentStep() const { return firstDifferent_; }
  std::uint64_t recordedAt() const { return recordedSum_; }
  std::uint64_t replayedAt() const { return replayedSum_; }

 private:
  void checkpoint(std::uint64_t step, std::uint64_t sum);

  plat::Engine& engine_;
  const ReplayRecord& record_;
  std::ostream& out_;
  bool verify_;
  Checkpoints checkpoints_;
  std::string error_;
  std::uint64_t compared_ = 0;
  std::uint64_t firstDifferent_ = 0;
  std::uint64_t recordedSum_ = 0;
  std::uint64_t replayedSum_ = 0;
};

}  // namespace app
