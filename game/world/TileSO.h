#pragma once

#include <memory>

#include "game/world/CornerType.h"
#include "game/world/TileMeshData.h"
#include "platform/scene/Object.h"

namespace plat {
class Mesh;
}

namespace bakery {

// The dimensions of a slab: borders from its origin to each edge, corner rounding and the two
// bands of its side. They also fix the distance between neighbouring floors.
class TileSO : public plat::Object {
 public:
  static constexpr float kBridgeLength = 1.5f;  // the gap between neighbouring floors
  // The largest piece of a collider's top: a trigger on the slab tests the few pieces under it.
  static constexpr float kColliderCell = 1.0f;

  float cornerRadius = 0.5f;
  int cornerSteps = 5;
  float frontBorder = 2.5f;  // +z
  float rightBorder = 2.5f;  // +x
  float backBorder = 2.5f;   // -z
  float leftBorder = 2.5f;   // -x
  float thickness = 0.3f;
  float extraTickness = 0.7f;

  float tileDistance() const { return rightBorder + leftBorder + kBridgeLength; }
  float leftBridge() const { return leftBorder + kBridgeLength * 0.5f; }
  float left() const { return leftBorder; }
  float right() const { return rightBorder; }
  float dimentionZ() const { return backBorder + frontBorder; }
  float height() const { return thickness + extraTickness; }

  // Corners front-left, front-right, back-right, back-left.
  TileMeshData create(CornerType ntl, CornerType ntr, CornerType nbr, CornerType nbl) const;
  // The same slab for a collider: the same outline, its top and side cut into pieces about a
  // cell wide (the mesh's top is a few long fans, which every query's bounds would meet).
  TileMeshData createCollider(CornerType ntl, CornerType ntr, CornerType nbr, CornerType nbl) const;
  // Lifts the top and the upper ring of the side to height y (a growing stack).
  static void growUp(TileMeshData& data, float y);
  // Top and side only, the lower band left out.
  static std::shared_ptr<plat::Mesh> mesh(const TileMeshData& data);
};

}  // namespace bakery
