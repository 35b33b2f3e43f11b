#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "platform/ui/IconSheet.h"

namespace plat {
class Camera;
class GameObject;
class Label;
class Scene;
}  // namespace plat

namespace bakery {
class ReadySignalSO;
class SpeechBubble;
class TargetLocation;
}  // namespace bakery

namespace content {

// The world-space signs of a shop and its people: the guidance arrow over the register, the
// first-time hint markers on the floor, the display's "已满" pill, name and badge labels.
struct ShopSigns {
  // The UI camera that standing labels turn to; unset: they keep their own tilt.
  struct Facing {
    bakery::ReadySignalSO* cameraReady = nullptr;
    const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
  };

  // A bobbing arrow pointing down at `at` (in `parent`'s space), turned to the camera rig's
  // forward whenever it pops in. Its status is the caller's to set.
  static bakery::TargetLocation& arrow(plat::Scene& scene, plat::GameObject& parent,
                                       const glm::vec3& at,
                                       const bakery::VariableTransformSO* cameraRig,
                                       const plat::IconSheet* icons);

  // A marker lying on the floor at `at`: a white disc with `icon`, breathing slowly while shown.
  // The returned object is what the station shows and hides.
  static plat::GameObject& hintMarker(plat::Scene& scene, plat::GameObject& parent,
                                      const glm::vec3& at, plat::Icon icon, float size,
                                      const plat::IconSheet* icons);

  // A pill with a bold outlined label standing at `at`, shown only while its text is not empty;
  // `width` is in font sizes.
  static std::function<void(const std::string&)> pill(plat::Scene& scene, plat::GameObject& parent,
                                                      const char* name, const glm::vec3& at,
                                                      uint32_t rgb, float fontSize,
                                                      const Facing& facing, float width = 4.0f);

  // A white speech bubble standing at `at`, empty and shrunk away until something is said.
  static bakery::SpeechBubble& speechBubble(plat::Scene& scene, plat::GameObject& parent,
                                            const glm::vec3& at, float fontSize,
                                            const Facing& facing);
};

}  // namespace content
