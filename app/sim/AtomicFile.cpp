/*
 * Writes through a temporary sibling file and keeps the first failure in `why`, which skips the
 * steps after it and removes the temporary file.
 */
#include "app/sim/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace app {

std::string writeFileAtomically(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temp = path.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + temp.string() + ": " + std::strerror(errno);
  size_t done = 0;
  std::string why;
  while (done < text.size() && why.empty()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // An interrupted call wrote nothing, so the same bytes are tried again; a short write moves
    // `done` on and the loop sends the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      why = "cannot write " + temp.string() + ": " + std::strerror(errno);
    else
      done += static_cast<size_t>(n);
  }
  if (why.empty() && ::fsync(fd) != 0)
    why = "cannot write " + temp.string() + ": " + std::strerror(errno);
  ::close(fd);
  // Only after the flush: a crash could otherwise leave the final name on unwritten data.
  if (why.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
    why = "cannot rename " + temp.string() + ": " + std::strerror(errno);
  if (!why.empty()) ::unlink(temp.c_str());
  return why;
}

}  // namespace app
