/*
 * Holds the saved state of one bakery floor on top of the world tile record it extends. One static
 * list names the members, and RecordOf runs that list for writing as well as reading, so both
 * directions share the same names and order. A member added to the class is saved only once it is
 * named in the list too.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/records/WorldTileStatus.h"

namespace bakery {

// Everything kept about one bakery floor. A new floor is all zeros, falses and empties.
class BakeryTileStatus : public RecordOf<BakeryTileStatus, WorldTileStatus> {
 public:
  static constexpr const char* kTypeName = "BakeryTileStatus";

  std::int32_t bakedGood = 0;
  std::int32_t reward = 0;
  bool rewardCollected = false;
  std::int32_t pans = 0;
  std::int32_t AILevel = 0;
  bool gemsUnlocked = false;
  bool goldUnlocked = false;
  bool cashierUnlocked = false;
  bool officeUnlocked = false;
  bool podiumUnlocked = false;
  float podiumPayed = 0;
  bool portalUnlocked = false;
  bool cookieMonsterUnlocked = false;
  std::int32_t monsterAge = 0;
  bool monsterDone = false;
  std::int32_t goldenPanProgress = 0;
  std::int32_t maxStock = 0;
  std::int32_t displayCookies = 0;
  std::int32_t panAdvance = 0;
  std::int32_t cashPiles = 0;
  std::vector<bool> panCookies;
  float time = 0;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    // The inherited list has to be called here because RecordOf runs only the most derived one;
    // without this call the world tile members would be neither written nor read. Coming first, it
    // keeps them ahead of the floor's own members in the save.
    WorldTileStatus::fields(s, v);
    v("bakedGood", s.bakedGood, limits::kIndex);
    v("reward", s.reward, limits::kCount);
    v("rewardCollected", s.rewardCollected);
    v("pans", s.pans, limits::kCount);
    v("AILevel", s.AILevel, limits::kLevel);
    v("gemsUnlocked", s.gemsUnlocked);
    v("goldUnlocked", s.goldUnlocked);
    v("cashierUnlocked", s.cashierUnlocked);
    v("officeUnlocked", s.officeUnlocked);
    v("podiumUnlocked", s.podiumUnlocked);
    v("podiumPayed", s.podiumPayed, limits::kAmount);
    v("portalUnlocked", s.portalUnlocked);
    v("cookieMonsterUnlocked", s.cookieMonsterUnlocked);
    v("monsterAge", s.monsterAge, limits::kLevel);
    v("monsterDone", s.monsterDone);
    v("goldenPanProgress", s.goldenPanProgress, limits::kCount);
    v("maxStock", s.maxStock, limits::kCount);
    v("displayCookies", s.displayCookies, limits::kCount);
    v("panAdvance", s.panAdvance, limits::kCount);
    v("cashPiles", s.cashPiles, limits::kCount);
    // Flags have no range to check, but the JSON reader still refuses a list longer than
    // limits::kMaxElements.
    v("panCookies", s.panCookies);
    v("time", s.time, limits::kAmount);
  }
};

}  // namespace bakery
