#pragma once

#include "platform/scene/Template.h"

namespace bakery {
class Database;
class GameSounds;
class GameStatusReportSO;
class GameStatusSO;
struct WorldSignals;
struct WorldVariables;
}  // namespace bakery

namespace content {

struct UnitKit;

// What the baker is wired to; anything left empty is simply not used.
struct BakerLinks {
  UnitKit* kit = nullptr;
  bakery::WorldVariables* variables = nullptr;  // the player's transform, fall limit, cosmetics
  bakery::GameStatusSO* gameStatus = nullptr;
  bakery::Database* database = nullptr;
  bakery::WorldSignals* signals = nullptr;       // the HUD's ready signal, the world's moves
  bakery::GameSounds* sounds = nullptr;          // for the scoop and the full stack
  bakery::GameStatusReportSO* report = nullptr;  // the goods picked up count towards awards
};

// The player: the generated character in white, a kinematic capsule on the player layer, the
// Player unit with its probe, the slots for the work tool, the hat and the carry stack, the
// joystick listener that steers it, and the listeners of the HUD's readiness (the counters then
// take the loaded amounts) and of the world's moves.
struct BakerTemplate {
  static plat::Template make(const BakerLinks& links);
  // The tall white hat worn when no other is chosen, and the work tool.
  static plat::Template toque();
  static plat::Template spatula();
};

}  // namespace content
