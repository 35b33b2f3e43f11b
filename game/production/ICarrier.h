#pragma once

namespace bakery {

class Collectible;
class Collector;

// What a carry stack needs of the unit that owns it. The unit component implements it; the
// stack finds it with getComponentInParent<ICarrier>() or is given it.
class ICarrier {
 public:
  virtual ~ICarrier() = default;

  virtual bool isPlayer() const = 0;
  // Off for units nobody can see: their items are placed at once, without flights.
  virtual bool applyEffects() const = 0;
  // A worker stops at its next way point while its stack drops, and walks on once resumed.
  virtual void pause() = 0;
  virtual void resume() = 0;
  // The stack as upgrader and resetter: a unit that already has a level applies it to the stack
  // at once (stack.upgrade(level)) and calls stack.reset() from its own reset.
  virtual void registerStack(Collector& stack) = 0;
  virtual void unregisterStack(Collector& stack) = 0;
  // Puts the unit down at height y (it bumped into a stack of pans).
  virtual void ground(float y) = 0;

  // The player's own reactions; other units ignore them.
  virtual void itemCollected(Collectible& /*item*/) {}
  virtual void gemCollected() {}
};

}  // namespace bakery
