#pragma once

#include <memory>
#include <string>

#include "game/records/UnlockableStatus.h"
#include "game/world/WorldSubtile.h"

namespace bakery {

// A plain area plot: bought at its tag, it shows its content. The pet shop, the workers' hut and
// the cookie-monster area are plots until their own components take their place.
class PlotSubtile : public WorldSubtile {
 public:
  // `recordName` is what the area saves under: "ps", "wh" or "cm".
  explicit PlotSubtile(std::string recordName) : recordName_(std::move(recordName)) {}

  std::string fileName() const override { return recordName_; }
  UnlockableStatus& loadStatus(int number) override;
  // This plot's own floor: paid at its tag. Another floor's: that record is saved bought.
  void debugUnlock(int number, float price) override;

  UnlockableStatus* record() const { return record_.get(); }

 private:
  std::unique_ptr<UnlockableStatus> load(int number) const;

  std::string recordName_;
  std::unique_ptr<UnlockableStatus> record_;
};

}  // namespace bakery
