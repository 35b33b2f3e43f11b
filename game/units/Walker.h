#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "game/units/Unit.h"
#include "platform/scene/Weak.h"

namespace plat {
class Renderable;
}

namespace bakery {

class CameraFrustumSO;
class Way;

// A unit that follows ways: the enter way once, then its work way in a loop, with trips down
// the sell way whenever its carry stack is full.
class Walker : public Unit {
 public:
  static constexpr float kTurnDistance = 0.25f;

  plat::Weak<plat::Renderable> renderer;  // tested against the frustum to skip effects
  const CameraFrustumSO* frustum = nullptr;

  void setWay(Way* we, Way* ww, Way* ws);
  // Puts the walker on point `ix` of the current way, heading for the next.
  void setPoint(int ix);
  virtual void place(Way* way, int point);
  // The sell way from now on (a worker switched between the display and the monster).
  void setWaySell(Way* ws);
  // The carry stack is full: off to sell, coming back to this point of the work way.
  void packIsFull();
  void worldMoved(float distance) override { worldMoved(distance, false); }
  void worldMoved(float distance, bool relocate);

  Way* currentWay() const { return currentWay_.get(); }
  Way* wayEnter() const { return wayEnter_.get(); }
  Way* wayWork() const { return wayWork_.get(); }
  Way* waySell() const { return waySell_.get(); }
  int wayPoint() const { return wayPoint_; }
  int workWayPoint() const { return workWayPoint_; }
  const glm::vec3& targetPoint() const { return targetPoint_; }
  const std::vector<glm::vec3>& path() const { return path_; }
  bool hasTarget() const { return !path_.empty(); }

 protected:
  void moved() override;
  void tick() override;
  // After each new target point is set (the customers and the cashier look at it).
  virtual void turnReached() {}
  void prepareWay();
  // Walks `way` from its point `point` on (wrapped when beyond it), keeping the other ways.
  void followWay(Way* way, int point);
  // The ways to walk from now on, without moving the walker.
  void keepWays(Way* we, Way* ww, Way* ws);

 private:
  void readPoints();
  void advance();

  plat::Weak<Way> wayEnter_;
  plat::Weak<Way> wayWork_;
  plat::Weak<Way> waySell_;
  plat::Weak<Way> currentWay_;
  int points_ = 0;
  std::vector<glm::vec3> path_;
  glm::vec3 targetPoint_{0.0f};
  int wayPoint_ = 0;
  float maxDistance_ = 0.0f;
  int workWayPoint_ = 0;
};

}  // namespace bakery
