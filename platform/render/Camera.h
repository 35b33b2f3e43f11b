#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/base/Frustum.h"
#include "platform/scene/Component.h"

namespace plat {

class Renderer;

// A perspective camera looking along its object's +z. Cameras draw in order of depth(); each
// draws the layers in its culling mask. The frustum is rebuilt whenever the camera's pose,
// lens or screen changed since it was last read, so it is always that of the current pose.
class Camera : public Component {
 public:
  enum class Clear {
    Sky,         // the sky gradient (skyTop to skyBottom) and depth
    SolidColor,  // background() and depth
    DepthOnly,   // keeps what earlier cameras drew: the UI camera over the world
    Nothing,
  };
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr uint32_t layerBit(int layer) { return 1u << (layer & 31); }

  Camera() = default;
  ~Camera() override;

  float fieldOfView() const { return fov_; }  // vertical, degrees
  void setFieldOfView(float degrees);
  float nearClip() const { return near_; }
  float farClip() const { return far_; }
  void setClipPlanes(float nearClip, float farClip);
  uint32_t cullingMask() const { return mask_; }
  void setCullingMask(uint32_t mask) { mask_ = mask; }
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }
  Clear clearFlags() const { return clear_; }
  void setClearFlags(Clear c) { clear_ = c; }
  const Color& background() const { return background_; }
  void setBackground(const Color& c) { background_ = c; }
  const Color& skyTop() const { return skyTop_; }
  const Color& skyBottom() const { return skyBottom_; }
  void setSky(const Color& top, const Color& bottom);
  // Transparent things back to front by distance (true), or by sorting order alone (a UI
  // canvas in hierarchy order).
  bool sortByDistance() const { return sortByDistance_; }
  void setSortByDistance(bool on) { sortByDistance_ = on; }

  // The screen it draws to, in pixels (the renderer keeps it current).
  void setPixelSize(int width, int height);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  float aspect() const;
  // 2 tan(fov / 2): the view height at distance 1.
  float viewHeightAtUnitDistance() const;

  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;
  const glm::mat4& viewProjection() const;
  const Frustum& frustum() const;
  const std::array<Plane, 6>& frustumPlanes() const { return frustum().planes(); }
  bool isVisible(const Bounds& box) const { return frustum().intersects(box); }

  // Pixels from the bottom left; z is the distance in front of the camera (negative behind).
  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  // The world point at a screen pixel and a distance in front of the camera.
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
  // From the camera through a screen pixel: origin and unit direction.
  void screenPointToRay(const glm::vec2& screen, glm::vec3& origin, glm::vec3& direction) const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Renderer;
  void refresh() const;

  float fov_ = 40.0f;
  float near_ = 0.3f;
  float far_ = 200.0f;
  uint32_t mask_ = kAllLayers;
  float depth_ = 0.0f;
  Clear clear_ = Clear::Sky;
  Color background_{0.745f, 0.89f, 0.973f, 1.0f};
  Color skyTop_{0.745f, 0.89f, 0.973f, 1.0f};   // #BEE3F8
  Color skyBottom_{0.91f, 0.965f, 1.0f, 1.0f};  // #E8F6FF
  bool sortByDistance_ = true;
  int pixelWidth_ = 540;
  int pixelHeight_ = 1200;

  mutable uint64_t seenPose_ = ~0ull;
  mutable uint64_t seenLens_ = ~0ull;
  uint64_t lensVersion_ = 0;
  mutable glm::mat4 viewProj_{1.0f};
  mutable Frustum frustum_;

  Renderer* sceneRenderer_ = nullptr;  // fetched at creation
  Renderer* renderer_ = nullptr;       // set while registered there
  size_t slot_ = 0;
};

}  // namespace plat
