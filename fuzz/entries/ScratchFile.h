#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bakery::fuzz {

// A file of this process's own in a scratch folder (memory-backed where the system has one), for
// readers that only take a path. The folder goes when the object does.
class ScratchFile {
 public:
  explicit ScratchFile(std::string_view name);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& folder() const { return folder_; }
  bool write(std::string_view bytes) const;
  std::string read() const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

}  // namespace bakery::fuzz
