#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Outcome.h"

namespace plat {

// The folder where the game keeps what survives between runs. On a device it is the platform's
// per-user preference folder; a path given on the command line (or by a test) replaces it.
class DataFolder {
 public:
  // The per-user folder, created when missing.
  static Outcome<DataFolder> preferred();
  // A chosen folder; created when missing.
  static Outcome<DataFolder> at(const std::filesystem::path& path);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(const std::string& name) const { return path_ / name; }

 private:
  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path path_;
};

}  // namespace plat
