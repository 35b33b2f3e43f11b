#pragma once

#include <glm/vec3.hpp>

#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

// Makes a scene object the camera's subject, with its own camera offset, when it is created.
class CameraTarget : public plat::Component {
 public:
  glm::vec3 camDistance{0.0f, 9.0f, -7.0f};
  plat::Weak<plat::GameObject> pivot;  // this object when empty
  VariableTransformSO* camTarget = nullptr;
  VariableVector3SO* cameraDistance = nullptr;

  void onCreate() override;
};

}  // namespace bakery
