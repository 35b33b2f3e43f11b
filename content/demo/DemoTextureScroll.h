#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace content {

// Slides the main texture of its renderer's material (the sea's crests drift).
class DemoTextureScroll : public plat::Component {
 public:
  explicit DemoTextureScroll(glm::vec2 speed) : speed_(speed) {}
  void onUpdate(float dt) override;

 private:
  glm::vec2 speed_;
  glm::vec2 offset_{0.0f};
};

}  // namespace content
