#pragma once

#include <filesystem>
#include <string>

namespace plat {

// Keeps a second game (or a tool that rewrites the save) off a data folder while one game plays:
// an advisory lock on a small file beside the save, held while this object lives. The system
// drops it when the process ends, however it ends, so a crash never leaves the folder locked.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "bakery.lock";

  enum class State {
    Held,         // this process has the folder
    Busy,         // another process holds it
    Unavailable,  // no lock file could be made (a read-only folder): nothing holds the folder
  };

  // Never blocks: tells at once whether the folder is free.
  static DataFolderLock take(const std::filesystem::path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }
  // One line for a person: who holds the folder, or why it could not be locked.
  const std::string& message() const { return message_; }

 private:
  DataFolderLock(State state, int fd, std::string message)
      : state_(state), fd_(fd), message_(std::move(message)) {}
  void release();

  State state_;
  int fd_;
  std::string message_;
};

}  // namespace plat
