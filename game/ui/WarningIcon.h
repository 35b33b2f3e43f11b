#pragma once

#include <glm/glm.hpp>

#include "game/tick/IMove.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
}

namespace bakery {

class Movers;

// A badge that pulses (grows and shrinks by ease-in-out) while it is shown.
class WarningIcon : public plat::Component, public IMove {
 public:
  WarningIcon(plat::GameObject& content, float pulseTime = 1.0f, float pulseGrow = 1.2f);

  void show();
  void hide();
  bool shown() const;

  void move(float deltaTime) override;
  void onCreate() override;
  void onDisable() override;

 private:
  plat::Weak<plat::GameObject> content_;
  float pulseTime_;
  float pulseGrow_;
  float halfPulse_ = 0.5f;
  float time_ = 0.0f;
  bool grow_ = true;
  glm::vec3 smallSize_{1.0f};
  glm::vec3 bigSize_{1.0f};
  Movers* movers_ = nullptr;
};

}  // namespace bakery
