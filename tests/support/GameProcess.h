#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The real `bakery` binary as a child process, its stdout and stderr read together through a
// pipe. Tests wait for what the game says, never for wall time, so their verdicts hold on a slow
// machine as on a fast one.
class GameProcess {
 public:
  struct Options {
    std::vector<std::string> env;            // "NAME=value", added to this process's own
    std::optional<long long> fileSizeLimit;  // bytes, as `ulimit -f` sets it
  };

  static std::filesystem::path binary();

  explicit GameProcess(const std::vector<std::string>& args, const Options& options = {});
  ~GameProcess();  // a game still running is killed
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Reads output until a line that `match` accepts (true) or the output ends (false).
  bool waitForLine(const std::function<bool(const std::string&)>& match);
  bool waitForText(const std::string& part);
  void signal(int sig);
  // Reads what is left of the output, then the exit status (as waitpid gives it).
  int wait();
  // Everything read so far.
  const std::string& output() const { return output_; }

  static std::string describe(int status);

 private:
  bool readMore();

  pid_t pid_ = -1;
  int out_ = -1;
  bool waited_ = false;
  int status_ = 0;
  std::string output_;
  std::size_t scanned_ = 0;  // where the next unseen line starts
};
