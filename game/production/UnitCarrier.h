#pragma once

#include "game/production/ICarrier.h"
#include "platform/scene/Weak.h"

namespace bakery {

class Unit;

// A walking unit seen as the owner of a carry stack: the stack becomes its upgrader and
// resetter, and a player hears of every good and gem.
class UnitCarrier final : public ICarrier {
 public:
  explicit UnitCarrier(Unit& unit);

  bool isPlayer() const override;
  bool applyEffects() const override;
  void pause() override;
  void resume() override;
  void registerStack(Collector& stack) override;
  void unregisterStack(Collector& stack) override;
  void ground(float y) override;
  void itemCollected(Collectible& item) override;
  void gemCollected() override;

  Unit* unit() const { return unit_.get(); }

 private:
  plat::Weak<Unit> unit_;
};

}  // namespace bakery
