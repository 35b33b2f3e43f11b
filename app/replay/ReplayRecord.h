#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// One entry of the save a recorded run started from.
struct SaveEntry {
  std::string key;
  bool text = true;
  std::string textValue;
  std::int64_t intValue = 0;
};

// Everything a run needs to be played again, step for step: what it started from (content,
// seed, clock, screen, save, level), every input per frame (encoded by FrameEncoder) and the
// state checksums it passed.
struct ReplayRecord {
  static constexpr std::uint32_t kFormatVersion = 1;

  std::uint64_t contentChecksum = 0;
  std::uint64_t seed = 0;
  std::string level;
  bool debug = false;  // the debug page's button was there
  int width = 0;       // the screen at the start, in pixels
  int height = 0;
  std::int64_t clockStart = 0;  // local ticks
  std::int64_t utcOffset = 0;   // ticks
  std::vector<SaveEntry> save;  // empty: a new game
  std::uint64_t frames = 0;
  std::uint64_t steps = 0;
  std::string input;                     // the frames, as FrameEncoder wrote them
  std::uint32_t checkEvery = 50;         // fixed steps from one checksum to the next
  std::vector<std::uint64_t> checksums;  // the i-th after step (i + 1) * checkEvery
};

}  // namespace app
