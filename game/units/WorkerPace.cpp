#include "game/units/WorkerPace.h"

#include "game/core/AIStatus.h"

namespace bakery::worker_pace {

float walkSpeed(AIStatus&) { return 2.0f; }
float climbSpeed(AIStatus&) { return 2.0f; }
int speedBoost(const AIStatus&) { return 0; }
int capacity(AIStatus&, int, int) { return 0; }
void setItemValue(AIStatus&, int) {}
void restartClocks(AIStatus&, plat::Random&) {}
void attach(AIStatus&, plat::Component&) {}
void detach(AIStatus&) {}
bool idle(const AIStatus&) { return false; }
void setIdle(AIStatus&, bool) {}
void setDistance(AIStatus&, float) {}

}  // namespace bakery::worker_pace
