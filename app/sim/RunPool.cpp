/*
 * Plays each job in a child process that sends its rows down a pipe, and gathers one result per
 * job. play() runs up to jobs_ workers from a single thread: it starts them, polls their pipes,
 * and at end of file reaps the child and lets finish() judge the run. A run is ok only with exit
 * status 0, an "end" line, no bad line and a part file that was written and renamed without error.
 */
#include "app/sim/RunPool.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>

#include "app/StopSignals.h"
#include "app/sim/ProgressBar.h"
#include "platform/base/Outcome.h"

extern char** environ;

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// The last line the worker wrote to its log: its own word on why it ended.
std::string lastLogLine(const std::filesystem::path& log) {
  std::ifstream in(log, std::ios::binary);
  std::string line, last;
  while (std::getline(in, line))
    if (line.find_first_not_of(" \t\r") != std::string::npos) last = line;
  // The worker names itself; the summary names the run already.
  for (const char* self : {"bakery sim: ", "bakery: "})
    if (last.rfind(self, 0) == 0) last.erase(0, std::strlen(self));
  if (last.size() > 300) last = last.substr(0, 300) + "...";
  return last;
}

std::string exitText(int status) {
  if (WIFSIGNALED(status)) {
    // Null for a signal number that has no description; then the number stands alone.
    const char* name = sigdescr_np(WTERMSIG(status));
    return "killed by signal " + std::to_string(WTERMSIG(status)) +
           (name ? std::string(" (") + name + ")" : "");
  }
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  return "ended oddly";
}

// One worker in flight.
struct Worker {
  const RunJob* job = nullptr;
  size_t index = 0;
  pid_t pid = -1;
  int fd = -1;  // our end of its row pipe
  std::ofstream part;
  std::string pending;  // an unfinished line
  RunResult result;
  bool ended = false;  // "end" came
  bool torn = false;   // a line that is not a row
  bool stopSent = false;
  Clock::time_point start;
  // Game time of the latest row, which play() adds into the progress total.
  double gameSeconds = 0.0;

  // Rows as they come: each to the part file and to the result.
  void take(const char* data, size_t n) {
    // A read can stop in the middle of a line: "12.00,min" waits here until the next read brings
    // "ute," and the rest, and is parsed once its line end comes.
    pending.append(data, n);
    size_t at = 0;
    for (size_t nl; (nl = pending.find('\n', at)) != std::string::npos; at = nl + 1) {
      const std::string line = pending.substr(at, nl - at);
      if (line == "end") {
        ended = true;
        continue;
      }
      auto row = RunRow::parse(line);
      // "end" must be the last line, so even a good row after it marks the run as torn.
      if (!row || ended) {
        torn = true;
        continue;
      }
      gameSeconds = row->gameSeconds;
      part << line << '\n';
      result.rows.push_back(std::move(*row));
    }
    pending.erase(0, at);
  }
};

// Starts `job`'s worker with its rows pipe on kWorkerFd and its output in its log.
plat::Outcome<void> spawn(Worker& w) {
  int fds[2];
  // Close-on-exec keeps this pipe out of the other workers. One that inherited the write end would
  // hold the pipe open after its own worker had gone, and end of file would not come.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    return plat::Outcome<void>::failure(std::string("no pipe: ") + std::strerror(errno));
  }
  // Far from the descriptor the worker expects, so the dup below always makes a fresh one.
  const int writeEnd = fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
  ::close(fds[1]);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, w.job->log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  // The copy made by dup2 does not carry close-on-exec, so this descriptor is the one that lives
  // on in the worker.
  posix_spawn_file_actions_adddup2(&files, writeEnd, RunPool::kWorkerFd);
  std::vector<std::string> args = w.job->command;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&w.pid, args[0].c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  ::close(writeEnd);
  // The parent has closed its write end by now whether or not the start worked; left open, it
  // would keep the reader from ever seeing end of file.
  if (rc != 0) {
    ::close(fds[0]);
    return plat::Outcome<void>::failure("cannot start " + args[0] + ": " + std::strerror(rc));
  }
  w.fd = fds[0];
  return plat::Outcome<void>::success();
}

// Settles an ended run: times it, decides whether it is ok, and moves its part file to the name
// that fits. Needs the exit status from waitpid and all of the worker's rows already taken.
void finish(Worker& w, int status) {
  RunResult& r = w.result;
  r.wallSeconds = std::chrono::duration<double>(Clock::now() - w.start).count();
  w.part.close();
  const auto part = std::filesystem::path(w.job->csv.string() + ".part");
  const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // Tested after the close above, because closing flushes the last rows and can itself fail.
  r.ok = clean && w.ended && !w.torn && w.part.good();
  std::error_code ec;
  if (r.ok) {
    std::filesystem::rename(part, w.job->csv, ec);
    if (ec) {
      r.ok = false;
      r.failure = "cannot rename its CSV: " + ec.message();
    }
  }
  if (!r.ok) {
    // Already set when the rename failed; that reason is kept.
    if (r.failure.empty()) {
      // The exit comes first, since a worker that crashed usually lacks its "end" too and the
      // crash says more.
      if (!clean)
        r.failure = exitText(status);
      else if (w.torn)
        r.failure = "wrote a line that is not a row";
      else if (!w.ended)
        r.failure = "ended before its last minute";
      else
        r.failure = "its CSV could not be written";
      const std::string said = lastLogLine(w.job->log);
      if (!said.empty()) r.failure += ": " + said;
    }
    std::filesystem::rename(part, failedCsvPath(w.job->csv), ec);
  }
}

}  // namespace

std::filesystem::path failedCsvPath(const std::filesystem::path& csv) {
  std::filesystem::path p = csv;
  return p.replace_extension(".failed.csv");
}

std::vector<RunResult> RunPool::play(const std::vector<RunJob>& runs) {
  // Sized up front and filled by index, so the results keep the order of the jobs however the runs
  // end.
  std::vector<RunResult> results(runs.size());
  std::vector<std::unique_ptr<Worker>> active;
  size_t next = 0;
  int done = 0;
  double finishedGame = 0.0;
  const auto start = Clock::now();
  const auto wall = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };

  const auto conclude = [&](Worker& w, int status) {
    finish(w, status);
    finishedGame += w.gameSeconds;
    progress_.runEnded(w.job->seed, w.result.ok ? "ok" : "failed: " + w.result.failure,
                       w.gameSeconds, w.result.wallSeconds);
    // Moved out last, once the progress line has read the result.
    results[w.index] = std::move(w.result);
    done += 1;
  };

  while (next < runs.size() || !active.empty()) {
    // Read once a pass, so starting and stopping below go by the same answer.
    const bool stopping = StopSignals::requested();
    while (!stopping && next < runs.size() && active.size() < static_cast<size_t>(jobs_)) {
      auto w = std::make_unique<Worker>();
      w->job = &runs[next];
      w->index = next;
      w->result.seed = runs[next].seed;
      w->start = Clock::now();
      ++next;
      std::error_code ec;
      // Both names an earlier run of this seed could have left are cleared, so what stands there
      // afterwards comes from this run.
      std::filesystem::remove(w->job->csv, ec);
      std::filesystem::remove(failedCsvPath(w->job->csv), ec);
      w->part.open(w->job->csv.string() + ".part", std::ios::binary | std::ios::trunc);
      w->part << RunRow::header() << '\n';
      const auto spawned =
          w->part ? spawn(*w)
                  : plat::Outcome<void>::failure("cannot write " + w->job->csv.string() + ".part");
      if (!spawned) {
        // A worker that cannot start fails its own run only; the loop goes on to the next job.
        w->result.failure = spawned.error();
        w->part.close();
        std::filesystem::remove(w->job->csv.string() + ".part", ec);
        progress_.runEnded(w->job->seed, "failed: " + w->result.failure, 0.0, 0.0);
        results[w->index] = std::move(w->result);
        done += 1;
        continue;
      }
      active.push_back(std::move(w));
    }
    if (stopping) {
      for (auto& w : active)
        if (!w->stopSent) {
          ::kill(w->pid, SIGTERM);
          // Each worker is signalled once. It stays in `active` and is read until its pipe closes,
          // so the rows it still sends are kept.
          w->stopSent = true;
        }
      // Moves `next` to the end, so the outer loop finishes as soon as the running workers have.
      for (; next < runs.size(); ++next) {
        results[next].seed = runs[next].seed;
        results[next].failure = "not started: the simulation was stopped";
        done += 1;
      }
    }
    if (active.empty()) continue;

    // polls[i] belongs to active[i], so ended workers are erased only after the loop over both.
    // The wait is at most 200 ms, which lets a stop request and the progress bar be served while
    // no rows come.
    std::vector<pollfd> polls;
    for (auto& w : active) polls.push_back({w->fd, POLLIN, 0});
    ::poll(polls.data(), polls.size(), 200);
    for (size_t i = 0; i < polls.size(); ++i) {
      if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Worker& w = *active[i];
      char buf[65536];
      const ssize_t n = ::read(w.fd, buf, sizeof buf);
      if (n > 0) {
        w.take(buf, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // The worker closed its end: it has ended or is about to.
        ::close(w.fd);
        w.fd = -1;
        // Waits for the exit itself, which may come a little after the pipe closes, and leaves no
        // zombie behind.
        int status = 0;
        while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Text left without a line end is a row cut short.
        if (!w.pending.empty()) w.torn = true;
        conclude(w, status);
      }
    }
    std::erase_if(active, [](const std::unique_ptr<Worker>& w) { return w->fd < 0; });
    // Ended runs are counted through finishedGame and the others through `active`, so the total
    // does not drop when a worker leaves the list.
    double game = finishedGame;
    for (auto& w : active) game += w->gameSeconds;
    progress_.update(game, done, wall());
  }
  progress_.finish();
  return results;
}

}  // namespace app
