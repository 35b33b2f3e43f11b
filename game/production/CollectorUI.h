#pragma once

#include "game/tick/IMove.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Label;
class Transform;
}  // namespace plat

namespace bakery {

class Movers;

// The counter over a unit's carry stack: "3/8" while there is room, a blinking, pulsing
// "装满了" once it is full.
class CollectorUI : public plat::Component, public IMove {
 public:
  static constexpr float kBlinkRate = 0.5f;
  static constexpr float kBlinkExtraSize = 0.25f;
  static constexpr const char* kFullText = "装满了";

  plat::Color fullColor = plat::Color(0.3f, 0.76f, 0.42f, 1.0f);
  plat::Weak<plat::Label> collected;
  // What pulses: the label's own transform when unset.
  plat::Weak<plat::GameObject> collectedTrans;

  // Called by the stack on every change of its count or capacity.
  void updateProgress(int cur, int max);

  void move(float deltaTime) override;

  bool blinking() const { return blink_; }
  float blinkTime() const { return blinkTime_; }

  void onCreate() override;
  void onDisable() override;

 private:
  void stopBlinking();
  plat::Transform* pulsed() const;

  Movers* movers_ = nullptr;
  plat::Color originalColor_;
  bool blink_ = false;
  bool on_ = false;
  float blinkTime_ = 0.0f;
};

}  // namespace bakery
