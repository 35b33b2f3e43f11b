#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {
namespace {

// Every number is checked against its range before it is used, so no later conversion (game
// minutes to steps, seconds to clock ticks) can overflow.
constexpr int64_t kMaxSteps = 10'000'000'000;  // 0.02 s each: over 6 years of game time
constexpr double kMaxMinutes = 1'000'000.0;    // nearly 2 years
constexpr double kMinSpeed = 0.01;
constexpr double kMaxSpeed = 10'000.0;
constexpr int kMaxSide = 8192;

template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A finite number within [low, high]; from_chars already refuses what a double cannot hold.
bool parseBounded(const std::string& text, double low, double high, double& out) {
  double v = 0;
  if (!parseNumber(text, v) || !std::isfinite(v) || v < low || v > high) return false;
  out = v;
  return true;
}

bool parseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int width = 0, height = 0;
  if (!parseNumber(text.substr(0, x), width) || !parseNumber(text.substr(x + 1), height) ||
      width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return false;
  w = width;
  h = height;
  return true;
}

// "TOPxBOTTOM": two whole numbers of pixels, each 0 to 4096.
bool parseNotch(const std::string& text, int& top, int& bottom) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  int t = 0, b = 0;
  if (!parseNumber(text.substr(0, x), t) || !parseNumber(text.substr(x + 1), b) || t < 0 || b < 0 ||
      t > 4096 || b > 4096)
    return false;
  top = t;
  bottom = b;
  return true;
}

}  // namespace

std::string usageText() {
  return R"(Usage: bakery [options]
       bakery save <list|show KEY|export FILE|import FILE|reset --yes> [--data-dir DIR]
       bakery sim --minutes N [--seed S] [--runs K] [--jobs J] [--content DIR] --out DIR
       bakery --replay FILE [--verify] [--headless | --screenshot FILE] [--steps N] [--data-dir DIR]

Starts the bakery game in a window.

Options:
  --help               show this text and exit
  --headless           run without a window, at full speed (no picture, no sound)
  --steps N            run N fixed steps (0.02 s each; 0 to 10000000000), then quit
  --minutes N          run N minutes of game time (0 to 1000000), then quit; give one of
                       --steps and --minutes
  --autoplay           let the autoplay controller play, as a person would
  --seed N             fix the random rolls (1 to 18446744073709551615)
  --speed X            headless only: run X times real time, 0.01 to 10000 (default: as fast
                       as possible)
  --screenshot FILE    draw offscreen after the steps and write FILE (PNG), then quit; with
                       --autoplay the picture comes after the autoplayed steps or minutes
                       (ten minutes unless told)
  --size WxH           picture or window size in pixels, each 1 to 8192 (default 540x1200)
  --fullscreen         open the window fullscreen
  --notch TOPxBOTTOM   pretend the screen has cut-outs of TOP and BOTTOM pixels (0 to 4096),
                       as a notched phone has, e.g. 90x40: the HUD keeps clear of them
  --data-dir DIR       keep the save in DIR instead of the user's data folder
  --level NAME         start in level NAME (default Loading; also Demo, UiDemo, HudDemo)
  --font FILE          draw text with this font file instead of the game's
  --debug              show the debug page's button (always there in debug builds)
  --print-commits      headless only: print "committed step N" each time the save is written
  --record FILE        write FILE: what the run needs to be played again (seed, content, the
                       save it started from, every input per frame, state checksums)
  --replay FILE        play the record FILE again, headless (or with --screenshot, then take
                       the picture), printing a state checksum every game minute; its save is
                       kept in memory unless --data-dir names an empty folder
  --verify             with --replay: compare the checksums with the record's and report the
                       first step where they differ (status 1 then)

Ctrl+C or SIGTERM ends any run cleanly: the save is written and the exit status is 0.
A second game on the same data folder is refused (status 2) while the first one runs.
)";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  CommandLine& o = result.options;
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };

  if (!args.empty() && args[0] == "save") {
    o.saveCommand = true;
    o.saveArgs.assign(args.begin() + 1, args.end());
    return result;
  }

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--autoplay") {
      o.autoplay = true;
    } else if (arg == "--debug") {
      o.debug = true;
    } else if (arg == "--print-commits") {
      o.printCommits = true;
    } else if (arg == "--verify") {
      o.verify = true;
    } else if (arg == "--record" || arg == "--replay") {
      if (!value(v) || v.empty()) return fail(arg + " needs a file name");
      (arg == "--record" ? o.recordFile : o.replayFile) = v;
    } else if (arg == "--steps") {
      int64_t n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 0 || n > kMaxSteps)
        return fail("--steps needs a whole number of steps from 0 to " + std::to_string(kMaxSteps) +
                    " (got '" + v + "')");
      o.steps = n;
    } else if (arg == "--minutes") {
      double m = 0;
      if (!value(v) || !parseBounded(v, 0.0, kMaxMinutes, m))
        return fail("--minutes needs a number of minutes from 0 to 1000000 (got '" + v + "')");
      o.minutes = m;
    } else if (arg == "--seed") {
      // 0 is the engine's "seed from the clock", which is not a fixed roll.
      uint64_t s = 0;
      if (!value(v) || !parseNumber(v, s) || s == 0)
        return fail("--seed needs a whole number from 1 to " + std::to_string(UINT64_MAX) +
                    " (got '" + v + "')");
      o.seed = s;
    } else if (arg == "--speed") {
      double s = 0;
      if (!value(v) || !parseBounded(v, kMinSpeed, kMaxSpeed, s))
        return fail("--speed needs a number from 0.01 to 10000 (got '" + v + "')");
      o.speed = s;
    } else if (arg == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (arg == "--size") {
      if (!value(v) || !parseSize(v, o.width, o.height))
        return fail("--size needs WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kMaxSide) +
                    ", e.g. 540x1200 (got '" + v + "')");
    } else if (arg == "--notch") {
      int top = 0, bottom = 0;
      if (!value(v) || !parseNotch(v, top, bottom))
        return fail("--notch needs TOPxBOTTOM in pixels, each 0 to 4096, e.g. 90x40 (got '" + v +
                    "')");
      o.notchTop = static_cast<float>(top);
      o.notchBottom = static_cast<float>(bottom);
    } else if (arg == "--data-dir") {
      if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
      o.dataDir = v;
    } else if (arg == "--font") {
      if (!value(v) || v.empty()) return fail("--font needs a font file");
      o.fontPath = v;
    } else if (arg == "--level") {
      if (!value(v) || v.empty()) return fail("--level needs a level name");
      o.level = v;
    } else {
      return fail("unknown option '" + arg + "'");
    }
  }
  if (!o.replayFile.empty()) {
    if (!o.recordFile.empty()) return fail("--record and --replay cannot go together");
    if (o.autoplay || o.seed || o.minutes || o.level != "Loading" || o.speed > 0 || o.fullscreen)
      return fail(
          "--replay plays the record as it was: its seed, level, size and inputs are "
          "the record's (use --steps to stop early)");
    o.headless = o.screenshot.empty();
  } else if (o.verify) {
    return fail("--verify works with --replay only");
  }
  if (o.speed > 0 && !o.headless) return fail("--speed works with --headless only");
  if (o.printCommits && !o.headless) return fail("--print-commits works with --headless only");
  // Each sets how long the run lasts; which one would win differs by mode, so take one only.
  if (o.steps && o.minutes)
    return fail("--steps and --minutes both set the run's length; give one");
  return result;
}

}  // namespace app
