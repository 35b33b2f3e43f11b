#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace plat {
namespace {

// The holder's process id, written into the file so a refusal can name it.
std::string holderOf(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return {};
  std::string id(text, static_cast<std::size_t>(n));
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id.find_first_not_of("0123456789") == std::string::npos ? id : std::string();
}

}  // namespace

DataFolderLock DataFolderLock::take(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  bool writable = fd >= 0;
  // A folder we cannot write may still hold a lock file from a game that could.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return {State::Unavailable, -1, "cannot lock " + folder.string() + ": " + std::strerror(errno)};
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    const std::string holder = why == EWOULDBLOCK ? holderOf(fd) : std::string();
    ::close(fd);
    if (why != EWOULDBLOCK)
      return {State::Unavailable, -1, "cannot lock " + folder.string() + ": " + std::strerror(why)};
    return {State::Busy, -1,
            "the save in " + folder.string() + " is in use by another bakery game" +
                (holder.empty() ? std::string() : " (process " + holder + ")")};
  }
  if (writable) {
    const std::string id = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
      const ssize_t written = ::pwrite(fd, id.data(), id.size(), 0);
      (void)written;  // the name of the holder is a courtesy; the lock is what counts
    }
  }
  return {State::Held, fd, {}};
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : state_(other.state_), fd_(other.fd_), message_(std::move(other.message_)) {
  other.fd_ = -1;
  other.state_ = State::Unavailable;
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    release();
    state_ = other.state_;
    fd_ = other.fd_;
    message_ = std::move(other.message_);
    other.fd_ = -1;
    other.state_ = State::Unavailable;
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  release();
}

void DataFolderLock::release() {
  // Closing the file drops the lock. The file stays: removing it would let a game that opened
  // it a moment ago lock a file no one else can see.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace plat
