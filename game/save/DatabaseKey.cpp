#include "game/save/DatabaseKey.h"

namespace bakery {

bool DatabaseKey::read(plat::BinaryFile& file) {
  offset = file.position();
  const auto c = file.readInt32();
  const auto k = file.readInt64();
  const auto f = file.readInt64();
  const auto l = file.readInt64();
  if (!c || !k || !f || !l) return false;
  count = *c;
  keyOffset = *k;
  firstPage = *f;
  lastPage = *l;
  return true;
}

bool DatabaseKey::write(plat::BinaryFile& file) {
  offset = file.position();
  return file.writeInt32(count) && file.writeInt64(keyOffset) && file.writeInt64(firstPage) &&
         file.writeInt64(lastPage);
}

}  // namespace bakery
