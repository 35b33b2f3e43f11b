#pragma once

#include <string>

#include "game/units/Walker.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class PhysicsWorld;
class Random;
class Tweens;
}  // namespace plat

namespace bakery {

class AIUI;
class Movers;
class AIStatus;
struct AIShared;
class WayPoint;

// Where a worker works and what it is called there, as its floor hands it out.
struct WorkerPost {
  Way* enter = nullptr;
  Way* work = nullptr;
  Way* sell = nullptr;
  std::string name;
  int itemValue = 0;                 // the floor's coins per good
  float groundAltitude = 0.0f;       // how high above a way point the ground probe starts
  const AIShared* shared = nullptr;  // the speeds every worker shares
};

// A worker: the live body of an owned worker's record. It walks in along the enter way, loops
// its work way until its stack is full, delivers along its sell way and comes back; while its
// floor's display is full it rests at an idle place. Out of work it either stands in its hut
// (a pooled body) or sleeps inactive (a spawned one); neither is ticked.
class AIUnit : public Walker {
 public:
  static constexpr int kRestartWorkPoint = 4;
  static constexpr float kPopInSeconds = 0.3f;
  static constexpr int kStartTries = 32;
  static constexpr float kStartProbeHeight = 0.5f;

  plat::Weak<AIUI> ui;
  plat::Weak<plat::GameObject> basket;

  // A body starts playing `st`: at once, spread along its ways (randomPos), or popping in after
  // `delay` seconds.
  virtual void startWorking(AIStatus& st, const WorkerPost& post, bool randomPos, float delay);
  // The body's floor object became another floor: it takes `st` over where it stands.
  virtual void recycle(AIStatus& st, const WorkerPost& post, bool randomPos);
  // Speed, climbing speed and stack capacity of the record's level.
  void upgrade(AIStatus& st);
  using Unit::upgrade;
  void goToSleep();
  // A pooled body back to its place in the hut, standing and untickled.
  void returnToContainer();
  // Rest at `point` once the stack is empty (soft), or right now (hard).
  void goIdle(WayPoint* point, const std::string& trigger, bool hard);
  void goBackToWork();
  void changeSellWay(Way* way);
  void setName(const std::string& name);
  void showName();

  void resume() override;
  void jump() override;

  AIStatus* status() const { return status_; }
  bool sleeping() const { return sleeping_; }
  bool idle() const { return idle_; }
  bool poppingIn() const { return popIn_ != 0; }
  WayPoint* idlePoint() const { return idlePoint_.get(); }
  const std::string& animationTrigger() const { return animationTrigger_; }

  void onCreate() override;
  void onDestroy() override;

 protected:
  void moved() override;

 private:
  void wake();
  void rest();
  void cancelPopIn();
  void randomStartPosition(float groundAltitude);
  plat::Routine popIn(float delay);
  void bindRecord(AIStatus& st);
  void releaseRecord();
  plat::Random& random();

  // Fetched at creation.
  Movers* moversHere_ = nullptr;
  plat::Tweens* tweensHere_ = nullptr;
  plat::PhysicsWorld* physicsHere_ = nullptr;
  plat::Random* randomHere_ = nullptr;  // the run's dice when no worker values give one

  AIStatus* status_ = nullptr;
  const AIShared* shared_ = nullptr;
  bool sleeping_ = true;
  bool registered_ = false;
  bool idle_ = false;
  plat::Weak<WayPoint> idlePoint_;
  std::string animationTrigger_;
  float idleMaxDistance_ = 0.0f;
  plat::RoutineId popIn_ = 0;
};

}  // namespace bakery
