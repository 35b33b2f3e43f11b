#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "game/save/DatabaseHeader.h"
#include "platform/storage/BinaryFile.h"
#include "platform/storage/StorageLog.h"

namespace bakery {

// The key directory file "database": a header and a chain of key lists. Only the diagnostic writes
// it; no game record lives there. A file that is not one of ours is left untouched.
class DatabaseFile {
 public:
  static constexpr const char* kFileName = "database";

  DatabaseFile(std::filesystem::path file, plat::StorageLog log = {});

  // Opens or creates the file; true when open (also when it already was).
  bool open();
  void close();
  bool isOpen() const { return file_ != nullptr; }

  // Elements stored under the key (always 0), 0 when absent.
  int keyItems(std::string_view key);
  // Makes sure `key` is in the directory. `index` and `value` are not stored.
  void setKeyElement(std::string_view key, int index, std::string_view value);

  const std::filesystem::path& path() const { return path_; }

 private:
  void report(const std::string& line) const;

  std::filesystem::path path_;
  plat::StorageLog log_;
  std::unique_ptr<plat::BinaryFile> file_;
  DatabaseHeader header_;
};

}  // namespace bakery
