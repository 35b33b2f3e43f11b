#include "game/world/PlotSubtile.h"

#include "game/core/CookieMonsterStatus.h"
#include "game/core/Database.h"
#include "game/core/RecordNames.h"
#include "game/core/UnlockableStatus.h"

namespace bakery {

UnlockableStatus& PlotSubtile::loadStatus(int num) {
  // The cookie-monster area keeps its monster in the same record.
  if (recordName_ == record_names::kCookieMonster)
    record_ = std::make_unique<CookieMonsterStatus>();
  else
    record_ = std::make_unique<UnlockableStatus>();
  if (database && storage != DataStorageType::Disabled) {
    if (storage == DataStorageType::LoadAndSave || database->count(recordName_) > 0)
      database->loadInto(recordName_, num, *record_);
  }
  return *record_;
}

void PlotSubtile::debugUnlock(int num, float price) {
  UnlockableStatus& s = loadStatus(num);
  UnlockableTile::initialize(price, s);
  Unlockable::debugUnlock();
}

}  // namespace bakery
