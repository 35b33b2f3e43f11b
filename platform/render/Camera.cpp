#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace plat {

Camera::~Camera() {
  if (renderer_) renderer_->remove(*this);
}

void Camera::setFieldOfView(float degrees) {
  fov_ = std::clamp(degrees, 1.0f, 179.0f);
  ++lensVersion_;
}

void Camera::setClipPlanes(float n, float f) {
  near_ = std::max(n, 1e-4f);
  far_ = std::max(f, near_ + 1e-3f);
  ++lensVersion_;
}

void Camera::setSky(const Color& top, const Color& bottom) {
  skyTop_ = top;
  skyBottom_ = bottom;
}

void Camera::setPixelSize(int w, int h) {
  if (w == pixelWidth_ && h == pixelHeight_) return;
  pixelWidth_ = std::max(w, 1);
  pixelHeight_ = std::max(h, 1);
  ++lensVersion_;
}

float Camera::aspect() const {
  return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
}

float Camera::viewHeightAtUnitDistance() const {
  return 2.0f * std::tan(glm::radians(fov_) * 0.5f);
}

glm::mat4 Camera::viewMatrix() const {
  // Our world is left-handed (+z forward); GL's eye space looks down -z. Mirroring z turns one
  // into the other; it mirrors depth only, so the winding on screen stays clockwise.
  const Transform& t = transform();
  glm::mat4 pose = glm::mat4_cast(t.rotation());
  pose[3] = glm::vec4(t.position(), 1.0f);
  glm::mat4 flip(1.0f);
  flip[2][2] = -1.0f;
  return flip * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspective(glm::radians(fov_), aspect(), near_, far_);
}

void Camera::refresh() const {
  const uint64_t pose = transform().poseVersion();
  if (pose == seenPose_ && lensVersion_ == seenLens_) return;
  seenPose_ = pose;
  seenLens_ = lensVersion_;
  viewProj_ = projectionMatrix() * viewMatrix();
  frustum_ = Frustum(viewProj_);
}

const glm::mat4& Camera::viewProjection() const {
  refresh();
  return viewProj_;
}

const Frustum& Camera::frustum() const {
  refresh();
  return frustum_;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 clip = viewProjection() * glm::vec4(world, 1.0f);
  const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
  const glm::vec3 ndc = glm::vec3(clip) / w;
  const float distance = glm::dot(world - transform().position(), transform().forward());
  return {(ndc.x * 0.5f + 0.5f) * pixelWidth_, (ndc.y * 0.5f + 0.5f) * pixelHeight_, distance};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
  glm::vec3 origin, dir;
  screenPointToRay(glm::vec2(screen), origin, dir);
  // The ray's length per unit of forward distance.
  const float along = glm::dot(dir, transform().forward());
  return transform().position() + dir * (screen.z / std::max(along, 1e-6f));
}

void Camera::screenPointToRay(const glm::vec2& screen, glm::vec3& origin,
                              glm::vec3& direction) const {
  const float h = viewHeightAtUnitDistance();
  const float x = (screen.x / pixelWidth_ * 2.0f - 1.0f) * h * 0.5f * aspect();
  const float y = (screen.y / pixelHeight_ * 2.0f - 1.0f) * h * 0.5f;
  const Transform& t = transform();
  origin = t.position();
  direction = glm::normalize(t.forward() + t.right() * x + t.up() * y);
}

void Camera::onCreate() {
  sceneRenderer_ = &need<Renderer>();
}

void Camera::onEnable() {
  sceneRenderer_->add(*this);
}

void Camera::onDisable() {
  if (renderer_) renderer_->remove(*this);
}

}  // namespace plat
