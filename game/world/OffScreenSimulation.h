#pragma once

#include <vector>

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

  // Before the step's workers: `floors` floor records stand.
  void begin(int floors) { floors_ = floors; }
  // One step of a worker without a live body.
  void worker(float deltaTime, AIStatus& ai);
  // One step of floor `number`'s record: its monster's pay while the floor is not loaded.
  void floor(BakeryTileStatus& s, float deltaTime, int number);
  // After every worker and floor of a step: the step's coins and gems are paid, once, and the
  // floor records the simulation changed reach the save within kSaveRounds steps. A floor is
  // saved once per round however many trips reached it, and a round's saves are a share of the
  // floors, not every floor a step's trips reached.
  void settle();
  // Saves every floor record still waiting (the app quits, goes to the background, the world
  // ends).
  void saveAll();

  static constexpr int kSaveRounds = 50;  // a second of fixed steps

 private:
  void feedMonster(AIStatus& ai, int goods);
  // Returns false when the delivery filled the display: the floor's workers idle and nothing
  // more happens this step.
  bool fillDisplay(BakeryTileStatus& s, int goods, int number);
  void advancePans(BakeryTileStatus& s, int goods, int number);
  void checkSteps(BakeryTileStatus& s, int number);
  bool loaded(int number) const;
  void changed(int number);
  void save(int number);

  BakeryWorld& world_;
  int floors_ = 0;
  float coins_ = 0.0f;
  float gems_ = 0.0f;
  std::vector<bool> unsaved_;  // by floor number
  int round_ = 0;
};

}  // namespace bakery
