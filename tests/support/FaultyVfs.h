#pragma once

namespace testsupport {

// SQLite's own file layer with a switch to fail writes, as a full disk or a folder that turned
// read-only would. Installed as the default for as long as it lives, so every store opened
// meanwhile (also the engine's own) goes through it; tests run as root, where a read-only
// folder is still writable.
class FaultyVfs {
 public:
  enum class Fault { None, DiskFull, ReadOnly };

  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  // Read-only also opens files read-only from then on, as a folder without write access would.
  void set(Fault fault);
  int failedWrites() const;
};

}  // namespace testsupport
