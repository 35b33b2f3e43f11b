/*
 * Runs the `sim` command: checks the options, configuration and output folder, plays one worker
 * process per seed through RunPool, then writes the summary and charts. The same program also
 * serves as the worker, when it is given a worker descriptor. Everything that can refuse the
 * command comes before the first run. The status is 2 for a refusal, 1 when a run, a chart or a
 * summary file failed or a stop was asked for, and 0 otherwise.
 */
#include "app/sim/Sim.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <thread>

#include "app/StopSignals.h"
#include "app/sim/AtomicFile.h"
#include "app/sim/PlotScript.h"
#include "app/sim/ProgressBar.h"
#include "app/sim/RunPool.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimWorker.h"
#include "app/sim/Summary.h"
#include "content/data/ContentDir.h"
#include "content/data/GameData.h"
#include "platform/base/Outcome.h"
#include "platform/config/ConfigReport.h"
#include "platform/storage/DataFolderLock.h"

namespace app {
namespace {

namespace fs = std::filesystem;
// Exit status for a command turned down before any run started.
constexpr int kRefused = 2;

// The charts plot-balance draws, in the order the summary shows them.
const std::vector<std::string> kCharts = {"coins.png", "floors.png", "earnings-per-minute.png"};

// The configuration the runs will read, checked once here so a broken file is one clear
// message rather than K failed runs.
bool checkContent(const SimOptions& o, std::ostream& err) {
  const fs::path dir = o.content.empty() ? content::contentDir() : fs::path(o.content);
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    err << "bakery sim: --content " << dir.string() << " is not a folder\n";
    return false;
  }
  plat::ConfigReport report;
  if (content::GameData::load(dir, report)) return true;
  err << "bakery sim: the configuration in " << dir.string() << " is broken:\n" << report.text();
  return false;
}

// The output folder, made and tried with a small file before any run starts.
bool prepareOut(const fs::path& out, std::ostream& err) {
  std::error_code ec;
  // Makes the output folder itself along the way, as a parent of "data".
  fs::create_directories(out / "data", ec);
  if (ec) {
    err << "bakery sim: cannot make the output folder " << out.string() << ": " << ec.message()
        << "\n";
    return false;
  }
  const fs::path probe = out / ".bakery-sim-probe";
  if (const std::string why = writeFileAtomically(probe, "probe\n"); !why.empty()) {
    err << "bakery sim: the output folder cannot be written: " << why << "\n";
    return false;
  }
  fs::remove(probe, ec);
  return true;
}

// One job per seed, counted up from the given one: seed 5 with 3 runs gives run-5, run-6 and
// run-7. Empties each run's save folder as it goes, so it must not be called while another
// simulation uses `out`.
plat::Outcome<std::vector<RunJob>> makeJobs(const SimOptions& o, const fs::path& out) {
  using Jobs = plat::Outcome<std::vector<RunJob>>;
  std::error_code ec;
  // The link names the running program, so the workers are the same build however it was started.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return Jobs::failure("cannot find the bakery program itself: " + ec.message());
  // Left empty when no folder was given; the worker then gets no --content.
  const std::string content = o.content.empty() ? "" : fs::absolute(o.content).string();
  std::vector<RunJob> jobs;
  for (int i = 0; i < o.runs; ++i) {
    RunJob job;
    job.seed = o.seed + static_cast<uint64_t>(i);
    const std::string name = "run-" + std::to_string(job.seed);
    const fs::path data = out / "data" / name;
    // Every run is a new game: a save left by an earlier simulation would be played on.
    fs::remove_all(data, ec);
    fs::create_directories(data, ec);
    if (ec)
      return Jobs::failure("cannot make the run's save folder " + data.string() + ": " +
                           ec.message());
    job.csv = out / (name + ".csv");
    // Lies inside the save folder, so it is cleared along with the save before each simulation.
    job.log = data / "log.txt";
    char minutes[32];
    // 17 significant digits bring a double back exactly, so the worker plays the same length as
    // was asked for here.
    std::snprintf(minutes, sizeof minutes, "%.17g", o.minutes);
    job.command = {exe.string(), "sim",        "--worker-fd", std::to_string(RunPool::kWorkerFd),
                   "--minutes",  minutes,      "--seed",      std::to_string(job.seed),
                   "--data-dir", data.string()};
    if (!content.empty()) job.command.insert(job.command.end(), {"--content", content});
    jobs.push_back(std::move(job));
  }
  return Jobs::success(std::move(jobs));
}

}  // namespace

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const SimParse parsed = parseSimOptions(args);
  if (!parsed.error.empty()) {
    err << "bakery sim: " << parsed.error << "\nTry 'bakery sim --help'.\n";
    return kRefused;
  }
  const SimOptions& o = parsed.options;
  if (o.help) {
    out << simUsageText();
    return 0;
  }
  // The worker's way out: it leaves before the output folder, the lock and the old summaries are
  // touched, since those belong to the parent.
  if (o.workerFd >= 0) return runSimWorker(o, err);

  // Made before the slow checks and the runs; RunPool and the final status ask StopSignals whether
  // a stop was requested.
  StopSignals signals;
  if (!checkContent(o, err)) return kRefused;
  const fs::path outDir = o.out;
  // Comes before the lock, which is taken on the folder this makes.
  if (!prepareOut(outDir, err)) return kRefused;
  // Two simulations into one folder would write each other's runs.
  const plat::DataFolderLock lock = plat::DataFolderLock::take(outDir);
  if (lock.state() == plat::DataFolderLock::State::Busy) {
    err << "bakery sim: " << lock.message() << "\n";
    return kRefused;
  }
  // What an earlier simulation left here would pass for this one's until it is rewritten.
  std::error_code ec;
  for (const fs::path& old : {outDir / "summary.csv", outDir / "summary.md"}) fs::remove(old, ec);
  for (const std::string& chart : kCharts) fs::remove(outDir / "plots" / chart, ec);
  // Comes after the busy check, because it deletes the save folders that another simulation could
  // be playing in.
  const auto made = makeJobs(o, outDir);
  if (!made || made.value().empty()) {
    err << "bakery sim: " << made.error() << "\n";
    return kRefused;
  }
  // Holds at least one job, as the check above turns an empty list away; jobs.back() below relies
  // on it.
  const std::vector<RunJob>& jobs = made.value();

  // hardware_concurrency() may return 0 when the count is not known, hence the floor of 1.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int parallel = o.jobs > 0 ? o.jobs : cores;
  out << "bakery sim: " << o.runs << " runs of " << o.minutes << " game minutes, seeds " << o.seed
      << " to " << jobs.back().seed << ", " << std::min(parallel, o.runs) << " at a time, into "
      << outDir.string() << "\n"
      << std::flush;
  const auto start = std::chrono::steady_clock::now();
  // The bar rewrites its line only where a person watches: the process's own terminal.
  const bool terminal = &out == &std::cout && ::isatty(STDOUT_FILENO) == 1;
  ProgressBar progress(out, terminal, o.runs, o.minutes * 60.0, parallel);
  const std::vector<RunResult> results = RunPool(parallel, progress).play(jobs);
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const Summary summary(results, {o.minutes, o.content});
  // Written before the charts are drawn, so the numbers are on disk even if the script fails.
  if (const std::string why = writeFileAtomically(outDir / "summary.csv", summary.csv());
      !why.empty()) {
    err << "bakery sim: " << why << "\n";
    return 1;
  }
  bool plotted = false, plotsFailed = false;
  // When every run failed the script is not started, and this does not count as a chart failure.
  if (summary.failed() == static_cast<int>(results.size())) {
    // Nothing to draw.
  } else if (const auto script = findPlotScript()) {
    // The script writes to the same standard output on its own; flushing first keeps our lines
    // ahead of its lines.
    out << std::flush;
    plotted = drawPlots(*script, outDir, err);
    plotsFailed = !plotted;
  } else {
    out << "bakery sim: no scripts/plot-balance found; draw the charts later with "
           "scripts/plot-balance "
        << outDir.string() << "\n";
  }
  // Comes after the drawing, because the page lists the charts only when they were drawn.
  if (const std::string why = writeFileAtomically(
          outDir / "summary.md", summary.markdown(plotted ? kCharts : std::vector<std::string>{}));
      !why.empty()) {
    err << "bakery sim: " << why << "\n";
    return 1;
  }

  double perRun = 0.0;
  int finished = 0;
  for (const RunResult& r : results)
    if (r.ok && r.wallSeconds > 0 && !r.rows.empty()) {
      // Each run's own speed is averaged: 600 game seconds in 2 s and in 3 s are 300 and 200,
      // shown as 250. This is the pace of one run, not of all the workers together.
      perRun += r.rows.back().gameSeconds / r.wallSeconds;
      finished += 1;
    }
  char speed[160];
  std::snprintf(speed, sizeof speed, "%.1f s wall, %.0f game seconds per wall second a run", wall,
                finished ? perRun / finished : 0.0);
  out << "bakery sim: " << o.runs - summary.failed() << " of " << o.runs << " runs finished in "
      << speed << "; " << (outDir / "summary.md").string() << "\n";
  if (summary.failed() > 0) {
    err << "bakery sim: " << summary.failed() << " run" << (summary.failed() > 1 ? "s" : "")
        << " failed (see the summary)\n";
    return 1;
  }
  // Reached only when no run failed; a stop request still gives 1, even if it came after the last
  // run had ended.
  return plotsFailed || StopSignals::requested() ? 1 : 0;
}

}  // namespace app
