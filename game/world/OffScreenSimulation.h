#pragma once

namespace bakery {

class AIStatus;
class BakeryTileStatus;
class BakeryWorld;

// The bakery's floors out of view, as arithmetic on the records: a worker's completed trip
// feeds its floor's display (or pays, once the floor has a cashier), its pans and progress
// steps, or the floor's cookie monster; a freed monster pays every second.
class OffScreenSimulation {
 public:
  static constexpr const char* kMonsterDatabase = "cm";
  // Awards the simulation advances.
  static constexpr int kPansAward = 4;
  static constexpr int kMonsterDoneAward = 11;

  explicit OffScreenSimulation(BakeryWorld& world) : world_(world) {}

  // One step of a worker without a live body.
  void worker(float deltaTime, AIStatus& ai);
  // One step of floor `number`'s record: its monster's pay while the floor is not loaded.
  void floor(BakeryTileStatus& s, float deltaTime, int number);

 private:
  void feedMonster(AIStatus& ai, int goods);
  // Returns false when the delivery filled the display: the floor's workers idle and nothing
  // more happens this step.
  bool fillDisplay(BakeryTileStatus& s, int goods, int number);
  void advancePans(BakeryTileStatus& s, int goods, int number);
  void checkSteps(BakeryTileStatus& s, int number);
  bool loaded(int number) const;

  BakeryWorld& world_;
};

}  // namespace bakery
