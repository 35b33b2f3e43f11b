#pragma once

#include <cstdint>
#include <string>

#include "platform/storage/BinaryFile.h"

namespace bakery {

// One key record of the key directory file: 28 bytes on disk.
struct DatabaseKey {
  static constexpr std::int64_t kSize = 28;

  std::int32_t count = 0;  // elements under the key; always 0, elements are not stored
  std::int64_t keyOffset = 0;
  std::int64_t firstPage = 0;  // reserved
  std::int64_t lastPage = 0;   // reserved

  // In memory only.
  std::string key;
  bool saveKey = false;  // the text has not been written yet
  std::int64_t offset = 0;

  bool read(plat::BinaryFile& file);
  bool write(plat::BinaryFile& file);
};

}  // namespace bakery
