#pragma once

#include <glm/glm.hpp>

#include "platform/base/Color.h"
#include "platform/render/DrawItem.h"

namespace plat {

// The scene's light: one warm directional light and a sky/ground ambient.
struct LightSettings {
  glm::vec3 towardsLight = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.4f));  // upper left, front
  Color color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 0.62f;
  Color skyAmbient{0.53f, 0.52f, 0.55f, 1.0f};
  Color groundAmbient{0.40f, 0.36f, 0.34f, 1.0f};
};

// One camera's pass as the backend sees it.
struct CameraPass {
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f};
  int clear = 0;  // Camera::Clear
  Color background;
  Color skyTop;
  Color skyBottom;
  LightSettings light;
};

// Executes batches: GL on a surface, or nothing at all (the null renderer, which still
// culls, sorts and counts so the game runs the same without GL).
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual void beginFrame(int /*width*/, int /*height*/) {}
  virtual void beginCamera(const CameraPass& /*pass*/) {}
  virtual void draw(const DrawBatch& /*batch*/) {}
  // The sky gradient of a Sky camera, drawn between the opaque and the transparent things.
  virtual void drawSky() {}
  virtual void endFrame() {}
};

}  // namespace plat
