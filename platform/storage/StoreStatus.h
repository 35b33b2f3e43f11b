#pragma once

#include <string>

namespace plat {

// How the settings store's file is doing. The game never stops for it: values always live in
// memory, and the status tells whether they also reach the disk.
struct StoreStatus {
  enum class Code {
    Ok,
    Recovered,    // the file was damaged; it was moved aside and a fresh one started
    Unavailable,  // the file could not be opened for writing; changes stay in memory
    Damaged,      // opened to look only: the file is damaged, and was left as it is
    NotOurs,      // another program's database: left untouched; changes stay in memory
    DiskFull,     // the last commit did not fit; it is retried on the next one
    WriteFailed,  // the last commit failed for another reason; also retried
  };

  Code code = Code::Ok;
  std::string message;

  // Commits reach the disk.
  bool writable() const { return code == Code::Ok || code == Code::Recovered; }
};

}  // namespace plat
