#pragma once

#include <memory>

namespace plat {
class Mesh;
}

namespace bakery {

// The measures of a ladder and of an elevator's guides; builds both meshes to a height.
class LadderSO {
 public:
  float width = 0.8f;
  float railing = 0.1f;
  float step = 0.05f;       // how far a rung's front reaches down
  float stepHeight = 0.3f;  // from one rung to the next
  float elevatorRail = 0.2f;
  float elevatorDepth = 0.2f;

  // Rungs the mesh has room for between `top` and `bottom`.
  int rungCapacity(float top, float bottom) const;
  // Two rails and the rungs from `top` - stepHeight down, while a rung's front stays above
  // `bottom`. One sub-mesh.
  std::shared_ptr<plat::Mesh> createLadder(float top, float bottom) const;
  // The two U-shaped guides (sub-mesh 0) and their top faces (sub-mesh 1).
  std::shared_ptr<plat::Mesh> createElevator(float top, float bottom) const;
};

}  // namespace bakery
