#pragma once

namespace plat {
class Component;
class Random;
}  // namespace plat

namespace bakery {

struct AIStatus;

// What a live worker body asks of its record: the pace of its level, its trip clock and the link
// that tells the off-screen simulation to leave the record alone.
namespace worker_pace {

float walkSpeed(AIStatus& st);
float climbSpeed(AIStatus& st);
// What the workers' window shows of a record: speed bonus in percent, goods a trip.
int speedBoost(const AIStatus& st);
int capacity(AIStatus& st, int min, int incr);
void setItemValue(AIStatus& st, int value);
// A body starts working: the trip and gem clocks start at a random point of their cycle.
void restartClocks(AIStatus& st, plat::Random& random);
void attach(AIStatus& st, plat::Component& body);
bool idle(const AIStatus& st);
void setIdle(AIStatus& st, bool idle);
// The length of one trip: the work way and the sell way.
void setDistance(AIStatus& st, float distance);
void detach(AIStatus& st);

}  // namespace worker_pace
}  // namespace bakery
