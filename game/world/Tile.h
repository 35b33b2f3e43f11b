#pragma once

#include "game/world/CornerType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class MeshCollider;
class MeshRenderer;
}  // namespace plat

namespace bakery {

class TileSO;

// A slab-shaped piece (a floor, a plot, a pan stack): its mesh and collider are generated from
// its dimensions and corner kinds.
class Tile : public plat::Component {
 public:
  bool initializeOnAwake = true;
  CornerType cornerTL = CornerType::Round;  // front-left
  CornerType cornerTR = CornerType::Round;
  CornerType cornerBR = CornerType::Round;
  CornerType cornerBL = CornerType::Round;
  const TileSO* param = nullptr;
  plat::Weak<plat::MeshRenderer> mFilter;
  plat::Weak<plat::MeshCollider> mCollider;

  // Builds the mesh and gives it to the renderer and the collider.
  void initialize();

  float tileDistance() const;
  float leftBorder() const;
  float rightBorder() const;
  float leftBridge() const;

  void onCreate() override;
};

}  // namespace bakery
