/*
 * Builds a carry stack on an existing slot: the slot is switched off, given its child objects and
 * components, wired to the caller's variables and callbacks, and then put back in its earlier
 * active state. Events flow from the collector to the caller's functions and the pack indicators
 * through its notify lists. The base capacity is applied later, when the slot's components start.
 */
#include "content/production/CarryStackBuilder.h"

#include "content/production/ProductionMeshes.h"
#include "content/production/StackCounter.h"
#include "game/production/Collector.h"
#include "game/production/JellyTower.h"
#include "game/production/PackEmptyIndicator.h"
#include "game/production/PackFullIndicator.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

// A new stack takes its base capacity once it is awake; the owner's saved upgrades, if any,
// raise it from there.
class BaseCapacity : public plat::Component {
 public:
  // Only a capacity still at 0 gets level 0, so an upgrade applied before this start is not
  // overwritten.
  void onStart() override {
    if (auto* c = gameObject().getComponent<bakery::Collector>())
      if (c->currentCapacity() == 0) c->hardUpgrade(0);
  }
};

}  // namespace

// Call once per slot: nothing looks for an earlier stack, so a second call would add a second set
// of objects and components. The returned collector belongs to the slot.
bakery::Collector& CarryStackBuilder::attach(plat::Scene& s, plat::GameObject& slot,
                                             const CarryStackWiring& w) {
  const bool wasActive = slot.activeSelf();
  // Wired before it wakes: the stack reads its points and capacity when it is created.
  slot.setActive(false);
  // The slot is in front of the hands, so the capsule is moved 0.3 back to surround the unit
  // itself.
  auto& trigger = slot.addComponent<plat::CapsuleCollider>(0.7f, 2.0f, 1, glm::vec3(0, 0, -0.3f));
  trigger.setTrigger(true);
  plat::GameObject& items = s.createObject("Items", &slot.transform());
  plat::GameObject& entrance = s.createObject("Entrance", &slot.transform());
  entrance.transform().setLocalPosition({0, -0.2f, 0.35f});
  plat::GameObject& mid = s.createObject("MidPoint", &slot.transform());
  mid.transform().setLocalPosition({0, 0.9f, 0.15f});
  plat::GameObject& basket = s.createObject("Basket", &slot.transform());
  basket.addComponent<plat::MeshRenderer>(ProductionMeshes::basket(),
                                          plat::Material::lit(plat::Color::white(), "basket"));

  auto& c = slot.addComponent<bakery::Collector>();
  slot.addComponent<BaseCapacity>();
  c.trigger.reset(&trigger);
  c.collectExit.reset(&items);
  c.collectorEntrance.reset(&entrance);
  c.collectorMidPoint.reset(&mid);
  c.basket.reset(&basket);
  c.collectorGrid = w.grid;
  c.initalCapacity = w.initialCapacity;
  c.capacityIncrement = w.capacityIncrement;
  // A worker's stack gets no status even when the wiring names one, so its pick-ups cause no
  // haptics.
  c.gameStatus = w.player ? w.gameStatus : nullptr;
  c.stopWhenFull = true;
  c.notifyWhenFull = w.player;
  if (w.full) c.notifyFull.push_back(bakery::GameAction<>::call(w.full, "stack full"));
  if (w.empty) c.notifyEmpty.push_back(bakery::GameAction<>::call(w.empty, "stack empty"));
  using bakery::GameAction;
  // The indicator joins the slot before its methods are bound through that slot.
  if (w.packIsEmpty) {
    slot.addComponent<bakery::PackEmptyIndicator>(w.packIsEmpty);
    c.notifyPickup.push_back(GameAction<>::bind(slot, &bakery::PackEmptyIndicator::itemPicked,
                                                "PackEmptyIndicator", "itemPicked"));
    c.notifyEmpty.push_back(GameAction<>::bind(slot, &bakery::PackEmptyIndicator::empty,
                                               "PackEmptyIndicator", "empty"));
  }
  // The sound and the world are used only together with this flag; without it no full indicator
  // exists to hold them.
  if (w.packIsFull) {
    auto& full = slot.addComponent<bakery::PackFullIndicator>();
    full.packIsFull = w.packIsFull;
    full.packFullSound = w.packFullSound;
    full.world = w.world;
    c.notifyFull.push_back(
        GameAction<>::bind(slot, &bakery::PackFullIndicator::full, "PackFullIndicator", "full"));
    c.notifyEmpty.push_back(
        GameAction<>::bind(slot, &bakery::PackFullIndicator::empty, "PackFullIndicator", "empty"));
  }

  if (w.counter) {
    // Over the unit, not the hands: the stack slot swings round with every turn.
    plat::Transform* owner = slot.transform().parent();
    // A slot without a parent carries the counter itself.
    plat::GameObject& above = owner ? owner->gameObject() : slot;
    StackCounter::attach(s, c, above, {w.cameraReady, w.uiCamera});
  }

  auto& jelly = slot.addComponent<bakery::JellyTower>();
  jelly.collector.reset(&c);
  // Pulled back toward the column over the hands, not the unit's middle.
  jelly.center.reset(&items);
  jelly.intensity = 0.55f;
  jelly.damping = 0.35f;
  // At the halfway point the curve gives 0.35, less than the 0.5 of a straight line, so the effect
  // builds up late.
  jelly.strength = plat::Curve::smooth({{0.0f, 0.0f}, {0.5f, 0.35f}, {1.0f, 1.0f}});
  // An active slot wakes here, so whatever the stack reads on creation must be set above this
  // line.
  slot.setActive(wasActive);
  return c;
}

}  // namespace content
