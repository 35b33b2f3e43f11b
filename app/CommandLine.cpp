#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {
namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 &&
         h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string usageText() {
  return R"(Usage: bakery [options]
       bakery save <list|show KEY|export FILE|import FILE|reset --yes> [--data-dir DIR]

Starts the bakery game in a window.

Options:
  --help               show this text and exit
  --headless           run without a window, at full speed (no picture, no sound)
  --steps N            run N fixed steps (0.02 s each), then quit
  --minutes N          run N minutes of game time, then quit
  --autoplay           let the autoplay controller play, as a person would
  --seed N             fix the random rolls
  --speed X            headless only: run X times real time (default: as fast as possible)
  --screenshot FILE    draw offscreen after the steps and write FILE (PNG), then quit
  --size WxH           picture or window size in pixels (default 540x1200)
  --fullscreen         open the window fullscreen
  --data-dir DIR       keep the save in DIR instead of the user's data folder
  --level NAME         start in level NAME (default Loading; also Demo, UiDemo, HudDemo)
  --font FILE          draw text with this font file instead of the game's
  --debug              show the debug page's button (always there in debug builds)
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
    } else if (arg == "--steps") {
      int64_t n = 0;
      if (!value(v) || !parseNumber(v, n) || n < 0)
        return fail("--steps needs a whole number of steps, 0 or more (got '" + v + "')");
      o.steps = n;
    } else if (arg == "--minutes") {
      double m = 0;
      if (!value(v) || !parseNumber(v, m) || !std::isfinite(m) || m < 0)
        return fail("--minutes needs a number of minutes, 0 or more (got '" + v + "')");
      o.minutes = m;
    } else if (arg == "--seed") {
      uint64_t s = 0;
      if (!value(v) || !parseNumber(v, s))
        return fail("--seed needs a whole number, 0 or more (got '" + v + "')");
      o.seed = s;
    } else if (arg == "--speed") {
      double s = 0;
      if (!value(v) || !parseNumber(v, s) || !std::isfinite(s) || s <= 0)
        return fail("--speed needs a positive number (got '" + v + "')");
      o.speed = s;
    } else if (arg == "--screenshot") {
      if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
      o.screenshot = v;
    } else if (arg == "--size") {
      if (!value(v) || !parseSize(v, o.width, o.height))
        return fail("--size needs WIDTHxHEIGHT in pixels, e.g. 540x1200 (got '" + v + "')");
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
  if (o.speed > 0 && !o.headless) return fail("--speed works with --headless only");
  return result;
}

}  // namespace app
