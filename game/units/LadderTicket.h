#pragma once

#include "game/units/WeakInterface.h"

namespace bakery {

class IElevatorPlatform;
class ILadder;
class Unit;

// One unit's ride on a ladder or an elevator.
struct LadderTicket {
  WeakInterface<ILadder> ladder;
  int direction = 1;  // +1 going up, -1 going down
  plat::Weak<Unit> unit;
  float progress = 0.0f;  // the height the ride started at, then wherever the ladder has it
  WeakInterface<IElevatorPlatform> platform;
  float speed = 0.0f;
};

}  // namespace bakery
