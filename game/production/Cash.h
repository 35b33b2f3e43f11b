#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/pool/Pool.h"
#include "game/production/CashPile.h"
#include "game/world/IRecycle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace plat {
class Tweens;
class Collider;
}  // namespace plat

namespace bakery {

class Movers;

class BakeryTile;
class CameraFrustumSO;
class CollectibleDrop;
class Customer;
class Dropable;
class GameStatusSO;
class SoundEffectSO;

// A floor's cash area: a grid of stacks of cash piles. Customers pay into it, units walking over
// it take the piles. When every stack is full the piles shown stand for all the cash held.
class Cash : public plat::Component, public IRecycle {
 public:
  Cash();
  ~Cash() override;

  float deliveryTime = 0.2f;
  int rows = 2;
  int columns = 3;
  int layers = 8;
  // x: spacing across columns, y: height of one pile, z: spacing along rows.
  glm::vec3 billSize{0.36f, 0.07f, 0.24f};
  bool rateOnFirstCash = false;
  // A flying pile starts at this fraction of its dropped size.
  float spawnScale = 0.5f;
  plat::Weak<BakeryTile> tile;
  plat::Weak<plat::GameObject> signal;
  plat::Weak<plat::GameObject> dropPoint;
  // Its bounds tell whether the area is on screen.
  plat::Weak<plat::Collider> collider;
  plat::Template cashTemplate;
  GameStatusSO* gameStatus = nullptr;
  const CameraFrustumSO* frustum = nullptr;
  SoundEffectSO* collectCash = nullptr;
  // The first-cash letter.
  std::function<void()> openRating;

  // A customer pays one good: a pile flies from the wallet, or the coins are credited at once
  // when the area is not active.
  void receive(const glm::vec3& wallet, Customer* customer, int value, float mul, bool gold,
               int goldMul);
  // Paying with nobody watching: the pile is laid straight onto its stack.
  void stackBill(int value, float mul);
  // On screen.
  bool effects() const;
  float collectedPiles() const { return piles_; }
  int coinsPerItem() const;
  void worldMoved(float distance);

  void initialize() override;
  void saveStatus() override;
  void recycle() override;

  // Piles in each stack, bottom first.
  int stackCount() const { return static_cast<int>(stacks_.size()); }
  int stackSize(int s) const { return static_cast<int>(stacks_[static_cast<size_t>(s)].size()); }
  const std::vector<plat::Weak<CashPile>>& stack(int s) const {
    return stacks_[static_cast<size_t>(s)];
  }
  int packSize() const { return rows * columns * layers; }
  int runningFlights() const { return static_cast<int>(dropped_.size()); }
  // Bottom of stack p.
  glm::vec3 point(int p) const;
  bool initialized() const { return initialized_; }

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(plat::Collider& other) override;
  void onTriggerStay(plat::Collider& other) override;
  void onTriggerExit(plat::Collider& other) override;

 private:
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  Movers* movers_ = nullptr;        // fetched at creation
  void sendBill(const glm::vec3& wallet, int value, CashDropData data);
  void received(Dropable& item, bool effects);
  void discarded(CashPile& pile);
  void adjustMultiplier(float m);
  int smallestStack(int& h) const;
  void recycleNow();
  void finishFlights();
  void setUpAxes();
  int floorNumber() const;
  glm::vec3 pileAt(int stack, int h) const;
  std::function<void(CashPile&)> discardCallback();

  std::optional<Pool<CashPile>> bills_;
  std::vector<std::unique_ptr<CollectibleDrop>> dropped_;
  std::vector<std::vector<plat::Weak<CashPile>>> stacks_;
  std::vector<int> backlog_;
  float piles_ = 0.0f;
  glm::vec3 up_{0, 1, 0}, forward_{0, 0, 1}, right_{1, 0, 0};
  bool initialized_ = false;
  int iniRecycle_ = -1;
  int64_t lastSweep_ = -1;
  // Bodies of the units standing in the area: piles touch it too, every step.
  std::vector<plat::Weak<plat::GameObject>> visitors_;
  plat::Weak<BakeryTile> registeredTile_;
};

}  // namespace bakery
