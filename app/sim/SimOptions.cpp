/*
 * Turns the words after `sim` into options, or into a message that says what is wrong with them.
 * One pass over the arguments checks each value as it is read, and rules that span several options
 * wait until the pass is over, since options may come in any order. A person's command and a
 * worker's share the pass and part ways after it. An error leaves the options half filled, so they
 * count only when the error is empty.
 */
#include "app/sim/SimOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace app {
namespace {

constexpr double kMaxMinutes = 100'000.0;  // about ten weeks of play per run
constexpr int kMaxRuns = 100'000;
constexpr int kMaxJobs = 1024;

// The whole text has to be the number: from_chars stops at the first character it cannot use, so
// "12x" fails on `ptr == end`. Leading spaces, a plus sign and empty text fail too.
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

std::string simUsageText() {
  return R"(Usage: bakery sim --minutes N [--seed S] [--runs K] [--jobs J] [--content DIR] --out DIR

Plays K new games under the autoplay controller, headless and as fast as they go, J at a time,
with the seeds S, S+1, ... and each its own save folder under DIR/data. Writes to DIR:
  run-<seed>.csv       one row a game minute and one at every purchase
  summary.csv, .md     purchase times per floor, earnings per minute, the longest waits
  plots/               the charts, when scripts/plot-balance is found (python3-matplotlib)

Options:
  --minutes N     game minutes per run (more than 0, at most 100000)
  --seed S        the first run's seed (default 1)
  --runs K        how many games (default 1)
  --jobs J        games at a time (default: one per core)
  --content DIR   read the configuration (prices, products, steps) from DIR instead of the
                  game's own content/data
  --out DIR       the output folder (made when missing)

Exit status: 0 when every run finished, 1 when a run failed or the simulation was stopped
(the summary says which), 2 for a wrong option, a broken configuration or an output folder
that cannot be written.
)";
}

SimParse parseSimOptions(const std::vector<std::string>& args) {
  SimParse result;
  SimOptions& o = result.options;
  // Hands back a copy of the result, with the options read before the mistake still in it.
  auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  bool minutesGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string v;
    // Moves `i` on to the option's value, so the loop does not read it as an option. With no
    // argument left `v` stays empty, and the messages show ''.
    auto value = [&] {
      if (i + 1 >= args.size()) return false;
      v = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--minutes") {
      double m = 0;
      // from_chars also reads "inf" and "nan" as doubles, hence the isfinite test.
      if (!value() || !parseNumber(v, m) || !std::isfinite(m) || m <= 0 || m > kMaxMinutes)
        return fail("--minutes needs a number of game minutes above 0, at most 100000 (got '" + v +
                    "')");
      o.minutes = m;
      minutesGiven = true;
    } else if (arg == "--seed") {
      uint64_t s = 0;
      // Refusing 0 here also keeps `o.seed - 1` in the range check below from wrapping around.
      if (!value() || !parseNumber(v, s) || s == 0)
        return fail("--seed needs a whole number from 1 to " +
                    std::to_string(std::numeric_limits<uint64_t>::max()) + " (got '" + v + "')");
      o.seed = s;
    } else if (arg == "--runs") {
      int n = 0;
      if (!value() || !parseNumber(v, n) || n < 1 || n > kMaxRuns)
        return fail("--runs needs a whole number from 1 to " + std::to_string(kMaxRuns) +
                    " (got '" + v + "')");
      o.runs = n;
    } else if (arg == "--jobs") {
      int n = 0;
      if (!value() || !parseNumber(v, n) || n < 1 || n > kMaxJobs)
        return fail("--jobs needs a whole number from 1 to " + std::to_string(kMaxJobs) +
                    " (got '" + v + "')");
      o.jobs = n;
    } else if (arg == "--content") {
      if (!value() || v.empty()) return fail("--content needs a folder");
      o.content = v;
    } else if (arg == "--out") {
      if (!value() || v.empty()) return fail("--out needs a folder");
      o.out = v;
    } else if (arg == "--worker-fd") {
      int fd = 0;
      // Descriptors 0 to 2 are the standard streams, so the rows need one above them.
      if (!value() || !parseNumber(v, fd) || fd < 3) return fail("--worker-fd needs a descriptor");
      o.workerFd = fd;
    } else if (arg == "--data-dir") {
      if (!value() || v.empty()) return fail("--data-dir needs a folder");
      o.dataDir = v;
    } else {
      return fail("unknown option '" + arg + "'");
    }
  }
  // Help is answered without the needed options, but a wrong option before or after it has already
  // failed.
  if (o.help) return result;
  if (!minutesGiven) return fail("--minutes is needed: how many game minutes each run plays");
  if (o.workerFd >= 0) {
    if (o.dataDir.empty()) return fail("a worker needs --data-dir");
    return result;
  }
  if (!o.dataDir.empty()) return fail("--data-dir is the sim's own: each run gets one under --out");
  if (o.out.empty()) return fail("--out is needed: the folder for the CSVs, summary and plots");
  // The last seed is seed + runs - 1, compared in a form that cannot overflow. With M the largest
  // seed, a start at M passes for one run (M-1 against M-1) and fails for two (M-1 against M-2).
  if (o.seed - 1 > std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(o.runs))
    return fail("--seed " + std::to_string(o.seed) + " with --runs " + std::to_string(o.runs) +
                " runs past the largest seed");
  return result;
}

}  // namespace app
