#pragma once

#include <functional>

#include "game/signals/VariableTransformSO.h"
#include "game/tick/IMove.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class RectTransform;
}

namespace bakery {

class Movers;

// A bobbing arrow over something to go to, that pops in while its status says so and shrinks
// away when it stops.
class TargetLocation : public plat::Component, public IMove {
 public:
  static constexpr float kScaleTime = 0.2f;

  float moveTime = 0.6f;
  float minAltitude = 0.0f;
  float maxAltitude = 0.4f;
  plat::Weak<plat::RectTransform> arrow;
  plat::Weak<plat::GameObject> arrowPivot;
  const VariableTransformSO* cameraRig = nullptr;

  void setStatusMethod(std::function<bool()> status) { getStatus_ = std::move(status); }
  void reset();
  void move(float deltaTime) override;

  bool active() const { return active_; }
  bool scaling() const { return scale_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void setArrowScale(float s);

  Movers* movers_ = nullptr;  // fetched at creation
  std::function<bool()> getStatus_;
  bool active_ = false;
  bool up_ = true;
  bool scale_ = false;
  float scaleTime_ = 0.0f;
  float time_ = 0.0f;
  bool registered_ = false;
};

}  // namespace bakery
