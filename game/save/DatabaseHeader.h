#pragma once

#include <cstdint>

#include "platform/storage/BinaryFile.h"

namespace bakery {

// The first 16 bytes of the key directory file.
struct DatabaseHeader {
  static constexpr std::int64_t kSize = 16;

  std::int64_t firstList = 0;  // 0: no list yet
  std::int64_t lastList = 0;

  bool read(plat::BinaryFile& file);
  bool write(plat::BinaryFile& file);
  // Reserves the place of a new list: right after the header for the first, else the end of file.
  std::int64_t append(plat::BinaryFile& file);
};

}  // namespace bakery
