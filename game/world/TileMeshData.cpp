#include "game/world/TileMeshData.h"

#include "platform/render/Mesh.h"

namespace bakery {

std::shared_ptr<plat::Mesh> TileMeshData::mesh() const {
  auto m = std::make_shared<plat::Mesh>("slab");
  m->setVertices(points);
  m->setUVs(uvs);
  m->setSubMeshCount(hasLowerBand() ? 3 : 2);
  m->setTriangles(topTriangles, 0);
  m->setTriangles(sideTriangles, 1);
  if (hasLowerBand()) m->setTriangles(sideLowTriangles, 2);
  m->recalculateNormals();
  m->optimize();
  return m;
}

std::vector<uint32_t> TileMeshData::allTriangles() const {
  std::vector<uint32_t> out = topTriangles;
  out.insert(out.end(), sideTriangles.begin(), sideTriangles.end());
  out.insert(out.end(), sideLowTriangles.begin(), sideLowTriangles.end());
  return out;
}

}  // namespace bakery
