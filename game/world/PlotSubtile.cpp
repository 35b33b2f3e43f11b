#include "game/world/PlotSubtile.h"

#include "game/records/CookieMonsterStatus.h"
#include "game/records/RecordNames.h"
#include "game/records/UnlockableStatus.h"
#include "game/save/Database.h"

namespace bakery {

std::unique_ptr<UnlockableStatus> PlotSubtile::load(int num) const {
  // The cookie-monster area keeps its monster in the same record.
  std::unique_ptr<UnlockableStatus> r;
  if (recordName_ == record_names::kCookieMonster)
    r = std::make_unique<CookieMonsterStatus>();
  else
    r = std::make_unique<UnlockableStatus>();
  if (database && storage != DataStorageType::Disabled) {
    if (storage == DataStorageType::LoadAndSave || database->count(recordName_) > 0)
      database->loadInto(recordName_, num, *r);
  }
  return r;
}

UnlockableStatus& PlotSubtile::loadStatus(int num) {
  record_ = load(num);
  return *record_;
}

void PlotSubtile::debugUnlock(int num, float price) {
  if (num == number) {
    Unlockable::debugUnlock();
    return;
  }
  // Another floor's area: its record only; this plot keeps showing its own floor.
  std::unique_ptr<UnlockableStatus> r = load(num);
  r->payed = price;
  r->unlocked = true;
  if (database) database->saveWith(storage, recordName_, num, *r);
}

}  // namespace bakery
