#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bakery::fuzz {

// A file in a fresh scratch folder of its own (memory-backed where the system has one), for readers
// that only take a path. The folder goes with clear() (write() makes it again) or with the object;
// libFuzzer may end the process without running destructors, so entries clear after each input.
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
  void clear() const;

  // Clears the folder when it leaves scope.
  class Clearing {
   public:
    explicit Clearing(const ScratchFile& file) : file_(file) {}
    ~Clearing() { file_.clear(); }
    Clearing(const Clearing&) = delete;
    Clearing& operator=(const Clearing&) = delete;

   private:
    const ScratchFile& file_;
  };

 private:
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

}  // namespace bakery::fuzz
