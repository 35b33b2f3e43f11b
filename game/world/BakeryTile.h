#pragma once

#include <array>

#include "game/world/WorldLinks.h"
#include "game/world/WorldTile.h"

namespace plat {
class Collider;
}

namespace bakery {

class BakeryTileStatus;
class BakeryWorld;
class FloorOffice;
class GameLoopInfo;
class IDisplayHint;
class ProductListSO;
class ReadySignalSO;

// A bakery floor. Bought, it first has its product chosen (from two offers, or the one left in
// the cycle), then opens.
class BakeryTile : public WorldTile {
 public:
  static constexpr int kFirstReward = 25;
  static constexpr int kRewardIncrement = 10;

  plat::Weak<FloorOffice> office;
  plat::Weak<plat::GameObject> cookieMonsterArea;
  plat::Weak<plat::GameObject> display;
  plat::Weak<plat::GameObject> oven;  // where the onboarding points
  plat::Weak<GameLoopInfo> loopInfo;  // the progress sign, moved by the oven
  plat::Weak<plat::Collider> priceTagCollider;
  plat::Weak<BakeryWorld> world;
  const ProductListSO* productList = nullptr;
  ReadySignalSO* bakedGoodUnlocked = nullptr;
  WorldLinks links;

  void initialize(const glm::vec3& pos, const WorldTileProfileSO& profile, float price,
                  WorldTileStatus& status, int number, bool first) override;
  void unlock() override;
  void becameActive() override;

  BakeryTileStatus* record() const;
  // The floor's display, while it is enabled.
  void setDisplayHint(IDisplayHint* hint) { displayHint_ = hint; }
  IDisplayHint* displayHint() const { return displayHint_; }
  // The offer waiting for the player's choice.
  bool choosing() const { return choosing_; }
  const std::array<int, 2>& woptions() const { return woptions_; }

 private:
  void choose(int product);
  void unlockContent();

  std::array<int, 2> woptions_{0, 0};
  bool choosing_ = false;
  IDisplayHint* displayHint_ = nullptr;
};

}  // namespace bakery
