#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/replay/ReplayRecord.h"
#include "platform/base/Outcome.h"

namespace app {

// The file of a record: a magic line, the format version, then the record's fields GZip'd.
// Reading treats the file as outside input: every size is bounded, a damaged or cut file is
// refused with the reason, never read past.
class RecordFile {
 public:
  static constexpr std::string_view kMagic = "bakery record\n";
  static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
  static constexpr std::size_t kMaxBodyBytes = 512u << 20;

  static std::string encode(const ReplayRecord& record);
  static plat::Outcome<ReplayRecord> decode(std::string_view bytes);

  // Written whole to a file beside it, then moved over `path`: never half a record.
  static std::string write(const ReplayRecord& record, const std::filesystem::path& path);
  static plat::Outcome<ReplayRecord> read(const std::filesystem::path& path);
};

}  // namespace app
