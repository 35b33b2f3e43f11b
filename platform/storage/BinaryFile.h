#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Outcome.h"

namespace plat {

// A little-endian binary file opened for reading and writing, created when missing. Reads past the
// end come back empty instead of inventing bytes, so a truncated file is noticed by its reader.
class BinaryFile {
 public:
  // The open file, or why it can't be opened.
  static Outcome<std::unique_ptr<BinaryFile>> open(const std::filesystem::path& path);

  std::int64_t length();
  bool seek(std::int64_t offset);
  std::int64_t position();

  std::optional<std::int32_t> readInt32();
  std::optional<std::int64_t> readInt64();
  // A text as its UTF-8 byte count in 7-bit groups (low first, high bit = more follows) and the
  // bytes. Longer than maxBytes, or running past the end, reads as empty.
  std::optional<std::string> readString(std::size_t maxBytes);

  bool writeInt32(std::int32_t v);
  bool writeInt64(std::int64_t v);
  bool writeString(std::string_view text);
  bool flush();

  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

 private:
  explicit BinaryFile(std::FILE* f) : file_(f) {}
  bool readBytes(void* out, std::size_t n);
  bool writeBytes(const void* data, std::size_t n);
  // Switching between reading and writing on one stream needs a positioning call in between.
  void prepare(bool writing);

  std::FILE* file_;
  enum class Mode { None, Reading, Writing } mode_ = Mode::None;
};

}  // namespace plat
