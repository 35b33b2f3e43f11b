/*
 * Looks for the chart script in a short list of folders and runs it as a child process, waiting
 * until it ends.
 */
#include "app/sim/PlotScript.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

extern char** environ;

namespace app {

std::optional<std::filesystem::path> findPlotScript() {
  std::error_code ec;
  std::vector<std::filesystem::path> places;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Two levels up from the program: /usr/bin/bakery gives /usr/share/bakery/scripts. It is listed
  // first, so it wins over the source tree.
  if (!ec) places.push_back(exe.parent_path().parent_path() / "share" / "bakery" / "scripts");
#ifdef BAKERY_SCRIPTS_DIR
  places.emplace_back(BAKERY_SCRIPTS_DIR);
#endif
  for (const auto& dir : places) {
    const auto script = dir / "plot-balance";
    if (::access(script.c_str(), X_OK) == 0) return script;
  }
  return std::nullopt;
}

bool drawPlots(const std::filesystem::path& script, const std::filesystem::path& outDir,
               std::ostream& err) {
  // argv takes writable pointers, so the paths are copied into strings that outlive the call.
  std::string program = script.string(), dir = outDir.string();
  char* argv[] = {program.data(), dir.data(), nullptr};
  pid_t pid = -1;
  // posix_spawn returns its error number rather than setting errno.
  if (const int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ); rc != 0) {
    err << "bakery sim: cannot run " << program << "\n";
    return false;
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Both tests are needed: a child killed by a signal has no exit status to read.
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  err << "bakery sim: " << program << " did not draw the charts ("
      << (WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                            : "killed by signal " + std::to_string(WTERMSIG(status)))
      << ")\n";
  return false;
}

}  // namespace app
