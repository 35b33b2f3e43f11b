#pragma once

#include <string>

#include <glm/glm.hpp>

#include "game/pool/PoolItem.h"
#include "game/signals/VariableTransformSO.h"
#include "game/tick/IMove.h"
#include "platform/base/Color.h"
#include "platform/scene/Weak.h"

namespace plat {
class Label;
}

namespace bakery {

class Movers;

// A floating "+N" in the world: pops up, rises, fades and goes back to its pool.
class PopupMessage : public PoolItem, public IMove {
 public:
  static constexpr float kLifeTime = 1.2f;
  static constexpr float kMoveDistance = 2.0f;
  static constexpr float kScaleTime = 0.1f;
  static constexpr float kFadeTime = 0.1f;

  struct Look {
    plat::Label* text = nullptr;
    const VariableTransformSO* cameraRig = nullptr;  // messages face along its forward
    float goldScaleUp = 2.0f;
    plat::Color normalColor = plat::Color::white();
    plat::Color goldColor{1.0f, 0.66f, 0.0f, 1.0f};
  };

  explicit PopupMessage(Look look);

  void setValue(glm::vec3 pos, const std::string& text, glm::vec3 scale, bool gold);
  void setValue(glm::vec3 pos, const std::string& val, glm::vec3 scale, float scaleTime,
                float moveDistance, float lifeTime, const plat::Color& color, float ftime);

  void move(float deltaTime) override;
  void onDisable() override;

 private:
  void animate(glm::vec3 pos, const std::string& val, glm::vec3 scale, float scaleTime,
               float moveDistance, float lifeTime, float ftime);
  void stopTicking();

  plat::Weak<plat::Label> text_;
  const VariableTransformSO* cameraRig_;
  float goldScaleUp_;
  plat::Color normalColor_;
  plat::Color goldColor_;
  float time_ = 0, sTime_ = 0, lTime_ = 0, fTime_ = 0;
  glm::vec3 targetScale_{1.0f};
  glm::vec3 originalPosition_{0.0f};
  glm::vec3 targetPosition_{0.0f};
  plat::Color bcolor_;
  plat::Color ecolor_;
  Movers* movers_ = nullptr;
};

}  // namespace bakery
