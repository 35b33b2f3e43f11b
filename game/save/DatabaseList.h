#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/DatabaseHeader.h"
#include "game/save/DatabaseKey.h"
#include "platform/base/Outcome.h"

namespace bakery {

// A page of up to 16 keys in the key directory file: 468 bytes on disk. Pages form a chain linked
// both ways.
struct DatabaseList {
  static constexpr int kRowsPerPage = 16;
  static constexpr std::int64_t kSize = 4 + 8 + 8 + kRowsPerPage * DatabaseKey::kSize;
  // A key text longer than this is not one we wrote.
  static constexpr std::size_t kMaxKeyBytes = 64 * 1024;

  std::int32_t count = 0;
  std::int64_t previous = 0;
  std::int64_t next = 0;
  std::array<DatabaseKey, kRowsPerPage> keys{};
  std::int64_t offset = 0;  // in memory only; 0 = not in the file yet

  // The key, into `list`, or null when absent; a failure when the chain could not be read.
  using Found = plat::Outcome<DatabaseKey*>;

  // Walks the chain from the header's first list. When the key is absent, `list` is left holding
  // the last list of the chain (or a fresh one with offset 0 when there is none).
  static Found findKey(plat::BinaryFile& file, const DatabaseHeader& header, std::string_view key,
                       DatabaseList& list);
  // Adds `key` after a failed findKey, with the list that find left behind.
  static plat::Outcome<DatabaseKey*> addKey(plat::BinaryFile& file, DatabaseHeader& header,
                                            std::string_view key, DatabaseList& list);

  // A stretch of the file: [begin, end).
  struct Span {
    std::int64_t begin = 0;
    std::int64_t end = 0;
  };

  // Reads the list at `offset`; its in-use key texts are checked to lie in the file. When `texts`
  // is given, the span of each in-use key text is added to it.
  plat::Outcome<void> read(plat::BinaryFile& file, std::vector<Span>* texts = nullptr);
  // Writes the list at `offset`, then the texts of new keys at the end of the file.
  bool write(plat::BinaryFile& file);
};

}  // namespace bakery
