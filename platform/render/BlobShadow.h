#pragma once

#include <optional>

#include "platform/render/Renderable.h"

namespace plat {

// A soft dark disc on the ground under its object: the cheap shadow of characters, goods and
// piles. Every blob shares one mesh and material, so all of them draw in one call. The disc
// sits at groundHeight (or the object's own height) and shrinks as the object rises above it.
class BlobShadow : public Renderable {
 public:
  explicit BlobShadow(float radius = 0.4f);

  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; }
  // World height of the ground under the object; unset: the object's own height (its feet).
  void setGroundHeight(std::optional<float> y) { ground_ = y; }
  const std::optional<float>& groundHeight() const { return ground_; }

  Bounds bounds() const override;
  void collect(const CameraView& view, std::vector<DrawItem>& out) override;

  // The material every blob shares (darkness is its colour's alpha).
  static const std::shared_ptr<Material>& sharedBlobMaterial();

 private:
  glm::mat4 placement() const;

  float radius_;
  std::optional<float> ground_;
};

}  // namespace plat
