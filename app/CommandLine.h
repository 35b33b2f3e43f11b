#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What `bakery` was asked to do, parsed from argv. Parsing never exits; errors come back as text.
struct CommandLine {
  bool help = false;
  bool headless = false;
  bool fullscreen = false;
  bool autoplay = false;
  bool debug = false;             // the debug page in a release build
  bool printCommits = false;      // headless: a line after every commit of the save
  std::optional<int64_t> steps;   // fixed steps to run, then quit
  std::optional<double> minutes;  // game minutes to run, then quit
  std::optional<uint64_t> seed;   // fixes the rolls
  double speed = 0.0;             // headless speed-up; 0 = as fast as possible
  std::string screenshot;         // PNG path: draw offscreen and quit
  int width = 540;
  int height = 1200;
  float notchTop = 0;  // simulated cut-outs, in pixels (--notch TOPxBOTTOM)
  float notchBottom = 0;
  std::string dataDir;                // overrides the user's data folder
  std::string fontPath;               // overrides the game's font
  std::string level = "Loading";      // the level to start with
  std::string recordFile;             // write what the run needs to be played again
  std::string replayFile;             // play a record again (headless unless --screenshot)
  bool verify = false;                // the replay's checksums against the record's
  std::vector<std::string> saveArgs;  // `bakery save ...`
  bool saveCommand = false;
};

struct ParseResult {
  CommandLine options;
  std::string error;  // empty when the command line is good
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace app
