#include "tests/support/GameProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

std::filesystem::path GameProcess::binary() {
  return std::filesystem::path(BAKERY_BINARY_DIR) / "app" / "bakery";
}

GameProcess::GameProcess(const std::vector<std::string>& args, const Options& options) {
  std::vector<std::string> all{binary().string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText(options.env);
  for (char** e = environ; *e; ++e) envText.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return;
  const std::string path = binary().string();
  pid_ = ::fork();
  if (pid_ == 0) {
    // A test that dies (a timeout, a crash) takes its game along instead of leaving it running.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(pipeFds[1], 1);
    ::dup2(pipeFds[1], 2);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    if (options.fileSizeLimit) {
      const rlimit limit{static_cast<rlim_t>(*options.fileSizeLimit),
                         static_cast<rlim_t>(*options.fileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::execve(path.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  ::close(pipeFds[1]);
  out_ = pipeFds[0];
  if (pid_ < 0) {
    ::close(out_);
    out_ = -1;
  }
}

GameProcess::~GameProcess() {
  if (pid_ > 0 && !waited_) {
    ::kill(pid_, SIGKILL);
    wait();
  }
  if (out_ >= 0) ::close(out_);
}

bool GameProcess::readMore() {
  if (out_ < 0) return false;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n > 0) {
      output_.append(buffer, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) continue;
    ::close(out_);
    out_ = -1;
    return false;
  }
}

bool GameProcess::waitForLine(const std::function<bool(const std::string&)>& match) {
  for (;;) {
    for (auto end = output_.find('\n', scanned_); end != std::string::npos;
         end = output_.find('\n', scanned_)) {
      const std::string line = output_.substr(scanned_, end - scanned_);
      scanned_ = end + 1;
      if (match(line)) return true;
    }
    if (!readMore()) return false;
  }
}

bool GameProcess::waitForText(const std::string& part) {
  return waitForLine([&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void GameProcess::signal(int sig) {
  if (pid_ > 0 && !waited_) ::kill(pid_, sig);
}

int GameProcess::wait() {
  while (readMore()) {
  }
  if (!waited_ && pid_ > 0) {
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    waited_ = true;
  }
  return status_;
}

std::string GameProcess::describe(int status) {
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}
