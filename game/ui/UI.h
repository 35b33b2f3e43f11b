#pragma once

#include <glm/glm.hpp>

#include "game/signals/Variable.h"
#include "platform/scene/Component.h"

namespace plat {
class GameObject;
class RectTransform;
class Scene;
class Transform;
}  // namespace plat

namespace bakery {

class ReadySignalSO;

// The HUD root, on the screen canvas: fits the canvas to the UI camera, tells the windows where
// to grow from and says when the HUD is ready.
class UI : public plat::Component {
 public:
  static constexpr float kBannerReservedArea = 100.0f;
  static constexpr float kElementShowTime = 0.3f;
  static constexpr float kUpdateTime = 1.0f;
  static constexpr float kScaleTimeShort = 0.2f;
  static constexpr float kScaleTimeLong = 0.3f;
  static constexpr float kMoveTime = 0.2f;
  static constexpr float kGrowTime = 0.2f;
  static constexpr float kFlashTime = 0.2f;
  static constexpr float kDesignerWidth = 1080.0f;
  static constexpr float kDesignerHeight = 2400.0f;
  static constexpr glm::vec3 kScreenCenter{0.0f, 50.0f, 0.0f};

  struct Links {
    VariableVector3SO* screenCenter = nullptr;
    ReadySignalSO* uiReady = nullptr;
    VariableRefSO<UI>* current = nullptr;
  };

  explicit UI(Links links, float canvasDepth = 10.0f) : links_(links), depth_(canvasDepth) {}

  // min(width / 1080, height / 2400), never above 1, for the scene's screen (1 without one).
  // Every HUD element, card and window scales its layout by it when created.
  static float designerScale(const plat::Scene& scene);
  // The centre of a rectangle in the space of the canvas it is drawn on.
  static glm::vec3 worldPosition(const plat::RectTransform& rt);

  // The camera's ready signal: draw through it, fill its view, ride on its rig.
  void cameraActivated(plat::GameObject& uiCamera, plat::Transform& rig, float fieldOfView);
  void cameraDeactivated();

  void onCreate() override;
  void onStart() override;

 private:
  Links links_;
  float depth_;
};

}  // namespace bakery
