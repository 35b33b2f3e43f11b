#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace plat {
class Mesh;
}

namespace bakery {

// A generated slab before it becomes a mesh: the top, the side band and the optional lower band.
struct TileMeshData {
  std::vector<glm::vec3> points;
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> topTriangles;
  std::vector<uint32_t> sideTriangles;
  std::vector<uint32_t> sideLowTriangles;  // empty without a lower band
  int perimeterPoints = 0;

  bool hasLowerBand() const { return !sideLowTriangles.empty(); }
  // Sub-mesh 0 the top, 1 the side, 2 the lower side when there is one.
  std::shared_ptr<plat::Mesh> mesh() const;
  // Every triangle in one list, for a collider.
  std::vector<uint32_t> allTriangles() const;
};

}  // namespace bakery
