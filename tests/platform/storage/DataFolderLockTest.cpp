#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/storage/DataFolderLock.h"
#include "tests/support/ScratchFolder.h"

namespace {

using plat::DataFolderLock;

// Whether another process could take the folder now (a child tries, and exits with the state).
DataFolderLock::State stateSeenByAnotherProcess(const std::filesystem::path& folder) {
  const pid_t child = ::fork();
  if (child == 0) _exit(static_cast<int>(DataFolderLock::take(folder).state()));
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<DataFolderLock::State>(WEXITSTATUS(status));
}

TEST(DataFolderLock, OneHolderAtATimeAcrossProcessesAndFreeOnceReleased) {
  ScratchFolder folder;
  {
    DataFolderLock first = DataFolderLock::take(folder.path());
    ASSERT_TRUE(first.held()) << first.message();
    EXPECT_EQ(stateSeenByAnotherProcess(folder.path()), DataFolderLock::State::Busy);
    // Also within this process: a second take is a second game.
    const DataFolderLock second = DataFolderLock::take(folder.path());
    EXPECT_EQ(second.state(), DataFolderLock::State::Busy);
    EXPECT_NE(second.message().find("in use by another bakery game (process " +
                                    std::to_string(::getpid()) + ")"),
              std::string::npos)
        << second.message();
    // Moved, it is still held, once.
    DataFolderLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_EQ(stateSeenByAnotherProcess(folder.path()), DataFolderLock::State::Busy);
  }
  EXPECT_EQ(stateSeenByAnotherProcess(folder.path()), DataFolderLock::State::Held);
  EXPECT_TRUE(DataFolderLock::take(folder.path()).held());
}

TEST(DataFolderLock, AProcessThatDiesLeavesTheFolderFree) {
  ScratchFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    DataFolderLock lock = DataFolderLock::take(folder.path());
    const char held = lock.held() ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) _exit(1);
    ::pause();  // killed here, lock in hand
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');
  EXPECT_EQ(DataFolderLock::take(folder.path()).state(), DataFolderLock::State::Busy);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_TRUE(DataFolderLock::take(folder.path()).held());
}

TEST(DataFolderLock, AFolderThatDoesNotExistCannotBeLockedAndSaysWhy) {
  ScratchFolder folder;
  const DataFolderLock lock = DataFolderLock::take(folder / "missing");
  EXPECT_EQ(lock.state(), DataFolderLock::State::Unavailable);
  EXPECT_NE(lock.message().find("cannot lock"), std::string::npos) << lock.message();
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
