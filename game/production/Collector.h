#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "game/production/DeliverDropable.h"
#include "game/production/DropParams.h"
#include "game/signals/GameAction.h"
#include "game/signals/Variable.h"
#include "game/units/ICarryStack.h"
#include "game/units/IReset.h"
#include "game/units/IUpgrade.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Tweens;
class CapsuleCollider;
class Collider;
class GameObject;
class Transform;
}  // namespace plat

namespace bakery {

class Collectible;
class CollectibleDrop;
class CollectibleGrab;
class GameStatusSO;
class ICarrier;
class Movers;

// A unit's carry stack. Items touching its trigger are taken while there is room and fly into
// a grid of slots on the unit's arms that grows upward in layers; stations ask it to drop the
// items that are theirs.
class Collector : public plat::Component, public ICarryStack, public IUpgrade, public IReset {
 public:
  using Notify = std::function<void(Collector&)>;
  using Counter = std::function<void(int collected, int capacity)>;

  static constexpr float kDropExtraDelay = 0.02f;
  static constexpr float kFlashTime = 0.2f;
  static constexpr float kVanishDelay = 0.2f;
  // The squash of an item arriving in its slot.
  static constexpr float kSquashTime = 0.18f;
  static constexpr float kSquashWide = 1.18f;
  static constexpr float kSquashLow = 0.78f;

  Collector();
  ~Collector() override;

  float radius = 0.7f;
  float collectionSpeed = 8.0f;
  // A full stack refuses more; otherwise it takes them and lets the excess vanish.
  bool stopWhenFull = true;
  // A full player stack says so over the refused item.
  bool notifyWhenFull = false;
  plat::Weak<plat::CapsuleCollider> trigger;
  plat::Weak<plat::GameObject> basket;
  plat::Weak<plat::GameObject> collectorEntrance;
  plat::Weak<plat::GameObject> collectorMidPoint;
  // The container: carried items are its children.
  plat::Weak<plat::GameObject> collectExit;
  // The counter over the unit (collected, capacity).
  Counter collectorUI;
  std::vector<GameAction<>> notifyPickup;
  std::vector<GameAction<>> notifyFull;
  std::vector<GameAction<>> notifyEmpty;
  GameStatusSO* gameStatus = nullptr;
  // x items per row, y the slot pitch, z rows per layer.
  const VariableVector3SO* collectorGrid = nullptr;
  const VariableIntSO* initalCapacity = nullptr;
  const VariableIntSO* capacityIncrement = nullptr;

  // The owner; without one, the nearest carrier (or walking unit) up the hierarchy when the
  // stack wakes.
  template <class U>
  void setUnit(U& u) {
    unit_ = &u;
    unitLife_.reset(&u);
  }
  ICarrier* unit() const { return unitLife_ ? unit_ : nullptr; }

  // Workers: capacity by level. The player: base capacity plus the upgrades' boost.
  void upgrade(int level) override;
  void hardUpgrade(int boost) override;
  // Forgets what it carries and lands every running flight at once.
  void reset() override;

  // As the unit sees its stack.
  void setStackEnabled(bool enabled) override { enableTrigger(enabled); }
  bool stackEnabled() const override;
  bool isFull() const override { return isPackFull(); }
  int itemCount() const override { return collected_; }
  int capacity() const override { return capacity_; }

  // Drops the items tagged `value` toward the destinations in turn (0 = every one at once when
  // `rate` is 0, else `rate` a second, paced by frames). `del` takes each item as it arrives and
  // `notify` hears when the drop ends. True when something left the stack during the call.
  bool drop(const glm::vec3& point, plat::Transform* root, int max, float rate, float dtime,
            int value, DeliverDropable del, Notify notify);
  bool drop(std::span<const DropParams> dparam, plat::Transform* root, int max, float rate,
            float dtime, int value, DeliverDropable del, Notify notify);
  int getDropableCount(int value) const;
  void stopDropping();
  bool keepDropping() const { return keepDropping_; }
  bool shouldUseHaptics() const;
  // Workers close the trigger while they walk to a target.
  void enableTrigger(bool on);

  // An item touched the stack's trigger.
  void onItemEntered(plat::Collider& other);
  void take(Collectible& item);
  // The world's origin moved along x; running drops keep their arcs.
  void worldMoved(float distance);

  // Slot n's place in the container.
  glm::vec3 endPoint(int n) const;
  float endX(int n) const { return endPoint(n).x; }
  float endY(int n) const { return endPoint(n).y; }

  int collectedItems() const { return collected_; }
  int currentCapacity() const { return capacity_; }
  int previousCapacity() const { return capacity_ - collectorIncrement_; }
  bool isPackFull() const { return collected_ >= capacity_; }
  // Bottom slot first.
  std::vector<Collectible*> list() const;
  void list(std::vector<Collectible*>& out) const;
  int runningGrabs() const { return static_cast<int>(grabbed_.size()); }
  int runningDrops() const { return static_cast<int>(dropped_.size()); }
  const std::vector<std::unique_ptr<CollectibleDrop>>& drops() const { return dropped_; }
  plat::Transform* container() const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onTriggerEnter(plat::Collider& other) override { onItemEntered(other); }

 private:
  Movers* movers_ = nullptr;        // fetched at creation
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  std::vector<Collectible*> getDropableItems(int needed, int value);
  plat::Routine dropItems(std::vector<DropParams> dparam, plat::Weak<plat::GameObject> root,
                          int max, float rate, float dtime, int value, DeliverDropable del,
                          Notify notify);
  plat::Routine vanishExcess(plat::Weak<Collectible> item);
  void startDrop(Collectible& item, plat::Transform* root, const glm::vec3& destination,
                 float duration, const DeliverDropable& del);
  void finishedGrabbing(CollectibleGrab& grab);
  void finishedDropping(CollectibleDrop& drop);
  template <class Flight>
  static void dropFlight(std::vector<std::unique_ptr<Flight>>& flights, Flight& done);
  void emptyPack();
  void refreshCounter();
  void repack();
  static void run(const std::vector<std::function<void()>>& calls);
  Movers& movers() const;
  void showBasket(bool on);

  ICarrier* unit_ = nullptr;
  plat::Weak<plat::Component> unitLife_;
  std::unique_ptr<ICarrier> ownCarrier_;
  std::vector<plat::Weak<Collectible>> collection_;
  std::vector<std::unique_ptr<CollectibleGrab>> grabbed_;
  std::vector<std::unique_ptr<CollectibleDrop>> dropped_;
  int collected_ = 0;
  int capacity_ = 0;
  bool keepDropping_ = false;
  bool registered_ = false;
  int collectorGridX_ = 1;
  int collectorGridZ_ = 1;
  int collectorLayer_ = 1;
  float collectorItemSize_ = 0.3f;
  int maxCollection_ = 0;
  int collectorIncrement_ = 0;
  glm::vec3 entrance_{0.0f};
  glm::vec3 midPoint_{0.0f};
  std::vector<std::function<void()>> itemPickedUp_;
  std::vector<std::function<void()>> packFull_;
  std::vector<std::function<void()>> packEmpty_;
};

}  // namespace bakery
