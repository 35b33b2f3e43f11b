#include "game/units/Walker.h"

#include "game/units/CameraFrustumSO.h"
#include "game/units/Way.h"
#include "platform/base/Vectors.h"
#include "platform/render/Renderable.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void Walker::readPoints() {
  if (Way* w = currentWay_.get())
    w->getPoints(path_);
  else
    path_.clear();
  points_ = static_cast<int>(path_.size());
}

void Walker::setWay(Way* we, Way* ww, Way* ws) {
  wayEnter_.reset(we);
  wayWork_.reset(ww);
  waySell_.reset(ws);
  currentWay_.reset(we);
  readPoints();
  wayPoint_ = 1;
  prepareWay();
}

void Walker::followWay(Way* way, int point) {
  currentWay_.reset(way);
  readPoints();
  wayPoint_ = point;
  prepareWay();
}

void Walker::keepWays(Way* we, Way* ww, Way* ws) {
  wayEnter_.reset(we);
  wayWork_.reset(ww);
  waySell_.reset(ws);
}

void Walker::setWaySell(Way* ws) {
  waySell_.reset(ws);
}

void Walker::setPoint(int ix) {
  if (path_.empty()) return;
  ix = ((ix % points_) + points_) % points_;
  const glm::vec3 at = path_[static_cast<size_t>(ix)];
  transform().setPosition(at);
  currentPosition_ = at;
  wayPoint_ = ix + 1 >= points_ ? 0 : ix + 1;
  prepareWay();
  if (!plat::math::isZero(direction_)) transform().setForward(direction_);
}

void Walker::place(Way* way, int point) {
  setWay(way, way, way);
  setPoint(point);
}

void Walker::packIsFull() {
  workWayPoint_ = wayPoint_;
  currentWay_ = waySell_;
  readPoints();
  wayPoint_ = 0;
  prepareWay();
}

void Walker::worldMoved(float distance, bool relocate) {
  Unit::worldMoved(distance);
  if (relocate) {
    glm::vec3 p = transform().localPosition();
    p.x += distance;
    transform().setLocalPosition(p);
  }
  currentPosition_ = transform().position();
  if (!path_.empty()) {
    readPoints();
    if (!path_.empty()) {
      if (wayPoint_ >= points_) wayPoint_ = 0;
      targetPoint_ = path_[static_cast<size_t>(wayPoint_)];
    }
  }
}

void Walker::prepareWay() {
  if (wayPoint_ >= static_cast<int>(path_.size())) {
    readPoints();
    if (wayPoint_ >= points_) wayPoint_ = 0;
  }
  if (path_.empty()) {
    // A way without points: nothing to walk to.
    aim_ = direction_ = glm::vec3(0.0f);
    return;
  }
  targetPoint_ = path_[static_cast<size_t>(wayPoint_)];
  maxDistance_ = plat::math::horizontalDistance(currentPosition_, targetPoint_) + kTurnDistance;
  glm::vec3 to = targetPoint_ - currentPosition_;
  to.y = 0.0f;
  aim_ = direction_ = plat::math::normalizeSafe(to);
}

void Walker::advance() {
  // Skippable points are passed by, but never more than once round the way.
  for (int tries = 0; tries <= points_; ++tries) {
    wayPoint_ += 1;
    if (wayPoint_ >= points_) {
      wayPoint_ = 0;
      Way* work = wayWork_.get();
      Way* current = currentWay_.get();
      if (current != work) {
        const bool fromEnter = current == wayEnter_.get() && current != waySell_.get();
        const ICarryStack* stack = collector.get();
        if (fromEnter || !(stack && stack->isFull())) {
          currentWay_ = wayWork_;
          wayPoint_ = workWayPoint_;
          readPoints();
          if (wayPoint_ >= points_) wayPoint_ = 0;
        } else if (current != waySell_.get()) {
          // Still full: round the sell way again, the one it has now (it may have been changed
          // on the way).
          currentWay_ = waySell_;
          readPoints();
        }
      }
    }
    const Way* w = currentWay_.get();
    if (!w || !w->canSkipPoint(wayPoint_)) break;
  }
}

void Walker::moved() {
  if (path_.empty()) return;
  const float d = plat::math::horizontalDistance(currentPosition_, targetPoint_);
  if (d >= kTurnDistance && d <= maxDistance_) {
    if (d < maxDistance_) maxDistance_ = d;
    return;
  }
  if (wait_) {
    stopMoving();
    return;
  }
  advance();
  prepareWay();
  turnReached();
}

void Walker::tick() {
  const plat::Renderable* r = renderer.get();
  if (!r || !frustum) return;
  const bool visible = frustum->intersects(r->bounds());
  if (visible != effects_) effects_ = visible;
}

}  // namespace bakery
