#pragma once

#include <string>
#include <vector>

#include "platform/physics/ShardGeometry.h"
#include "platform/physics/ShellFracture.h"
#include "platform/scene/Component.h"

namespace plat {

// A model that can break into pieces (an egg shell into curved shards).
//
// Breaking hides the model and builds its pieces under the scene object "Storage_Fragments"
// (made when missing), in one root per break named after the model + "_root", placed at the
// model's pose and scale. Each piece is a child of that root, on the model's layer, with a
// rigid body (its share of the mass) and a convex collider of its shape, at rest and ready to
// receive an explosion force. The scene's ShardVisuals service, when there is one, gives each
// piece its look. Who broke it removes the pieces again.
class Breakable : public Component {
 public:
  static constexpr const char* kStorageName = "Storage_Fragments";
  static constexpr const char* kRootSuffix = "_root";

  ShellFracture& fracture() { return fracture_; }
  float mass() const { return mass_; }
  void setMass(float mass) { mass_ = mass > 0 ? mass : 1e-3f; }

  // Works out the pieces ahead of the break, so breaking only makes objects.
  void activate();
  bool activated() const { return !shards_.empty(); }
  const std::vector<ShardGeometry>& shards() const { return shards_; }

  // Breaks the model; returns the root of its pieces, or nullptr when it has broken already.
  GameObject* demolish();
  bool broken() const { return broken_; }

 private:
  ShellFracture fracture_;
  std::vector<ShardGeometry> shards_;
  float mass_ = 0.3f;
  bool broken_ = false;
};

}  // namespace plat
