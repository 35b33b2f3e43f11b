#include "game/save/DatabaseHeader.h"

namespace bakery {

bool DatabaseHeader::read(plat::BinaryFile& file) {
  if (!file.seek(0)) return false;
  const auto first = file.readInt64();
  const auto last = file.readInt64();
  if (!first || !last) return false;
  firstList = *first;
  lastList = *last;
  return true;
}

bool DatabaseHeader::write(plat::BinaryFile& file) {
  return file.seek(0) && file.writeInt64(firstList) && file.writeInt64(lastList);
}

std::int64_t DatabaseHeader::append(plat::BinaryFile& file) {
  const std::int64_t at = firstList == 0 ? kSize : file.length();
  if (firstList == 0) firstList = at;
  lastList = at;
  return at;
}

}  // namespace bakery
