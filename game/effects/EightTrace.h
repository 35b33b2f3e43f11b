#pragma once

#include "game/tick/IMove.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class RectTransform;
}

namespace bakery {

class GameStatusSO;
class Movers;

// The steering lesson of the very first start: a hand on the HUD tracing a figure eight, x =
// cos(ang) * width, y = sin(2 ang) * height, starting at the eight's crossing. On any later start
// it removes itself before its first step; otherwise it stays until destroyOnTouch(). Sizes are
// in design pixels, scaled to the screen when created.
class EightTrace : public plat::Component, public IMove {
 public:
  static constexpr float kStartAngle = 4.712389f;  // 3 pi / 2: the crossing

  float width = 200.0f;
  float height = 80.0f;
  float speed = 1.0f;                     // radians per second
  plat::Weak<plat::RectTransform> point;  // the hand
  const GameStatusSO* gameStatus = nullptr;

  float angle() const { return ang_; }
  void destroyOnTouch();

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void move(float deltaTime) override;

 private:
  void place();

  Movers* movers_ = nullptr;
  bool drawn_ = true;
  bool started_ = false;
  float ang_ = kStartAngle;
};

}  // namespace bakery
