#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class BoxCollider;
class MeshRenderer;
}  // namespace plat

namespace bakery {

class PanSO;

// The used pans, stacked where the delivery pan stands: its top stays level while it grows
// downward by one pan for every pan delivered.
class PanStack : public plat::Component {
 public:
  static constexpr float kPanHeight = 0.3f;

  const PanSO* param = nullptr;
  plat::Weak<plat::BoxCollider> bCollider;
  plat::Weak<plat::MeshRenderer> mRenderer;

  void initialize();
  void setHeight(float h);
  float height() const { return height_; }

  void onCreate() override;
  void onCollisionEnter(plat::Collision& contact) override;

 private:
  void buildMesh(float h);

  glm::vec3 position_{0.0f};
  glm::vec3 boxSize_{1.0f};
  float thickness_ = 0.3f;
  float height_ = -1.0f;
  int builtPans_ = -1;
  bool initialized_ = false;
};

}  // namespace bakery
