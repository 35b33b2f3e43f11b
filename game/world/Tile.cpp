#include "game/world/Tile.h"

#include "game/world/TileSO.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace bakery {

void Tile::onCreate() {
  if (initializeOnAwake) initialize();
}

void Tile::initialize() {
  if (!param) return;
  const TileMeshData data = param->create(cornerTL, cornerTR, cornerBR, cornerBL);
  if (plat::MeshRenderer* r = mFilter.get()) r->setMesh(data.mesh());
  if (plat::MeshCollider* c = mCollider.get()) {
    const TileMeshData hull = param->createCollider(cornerTL, cornerTR, cornerBR, cornerBL);
    c->setMesh(hull.points, hull.allTriangles());
  }
}

float Tile::tileDistance() const {
  return param ? param->tileDistance() : 0.0f;
}
float Tile::leftBorder() const {
  return param ? param->leftBorder : 0.0f;
}
float Tile::rightBorder() const {
  return param ? param->rightBorder : 0.0f;
}
float Tile::leftBridge() const {
  return param ? param->leftBridge() : 0.0f;
}

}  // namespace bakery
