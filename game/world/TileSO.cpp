#include "game/world/TileSO.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/Mesh.h"

namespace bakery {
namespace {

struct Corner {
  CornerType type;
  glm::vec2 square;  // the corner itself (x, z)
  glm::vec2 centre;  // the arc's centre
  float a0;
};

void appendCorner(const Corner& c, float r, int n, std::vector<glm::vec2>& out) {
  if (c.type == CornerType::Square) {
    out.push_back(c.square);
    out.push_back(c.square);
    return;
  }
  const float quarter = glm::half_pi<float>() / static_cast<float>(n);
  for (int k = 0; k <= n; ++k) {
    const float a = c.a0 + static_cast<float>(k) * quarter;
    out.push_back(c.centre + glm::vec2(std::sin(a) * r, std::cos(a) * r));
  }
}

// One band of the side: a ring at y0 and one at y1 under the perimeter, joined by a quad per
// edge; each quad faces outwards.
void addBand(TileMeshData& d, const std::vector<glm::vec2>& ring, const std::vector<float>& along,
             float y0, float y1, std::vector<uint32_t>& tris) {
  const auto h = static_cast<uint32_t>(ring.size());
  const auto top = static_cast<uint32_t>(d.points.size());
  for (uint32_t i = 0; i < h; ++i) {
    d.points.emplace_back(ring[i].x, y0, ring[i].y);
    d.uvs.emplace_back(along[i], y0);
  }
  const auto bottom = static_cast<uint32_t>(d.points.size());
  for (uint32_t i = 0; i < h; ++i) {
    d.points.emplace_back(ring[i].x, y1, ring[i].y);
    d.uvs.emplace_back(along[i], y1);
  }
  for (uint32_t i = 0; i < h; ++i) {
    const uint32_t j = (i + 1) % h;
    tris.insert(tris.end(), {top + i, bottom + j, top + j, top + i, bottom + i, bottom + j});
  }
}

}  // namespace

TileMeshData TileSO::create(CornerType ntl, CornerType ntr, CornerType nbr, CornerType nbl) const {
  const float r = cornerRadius, L = leftBorder, R = rightBorder, F = frontBorder, B = backBorder;
  const int n = std::max(1, cornerSteps);
  const glm::vec2 pi{glm::pi<float>(), 0};
  const Corner corners[4] = {
      {ntl, {-L, F}, {r - L, F - r}, 1.5f * pi.x},
      {ntr, {R, F}, {R - r, F - r}, 0.0f},
      {nbr, {R, -B}, {R - r, r - B}, 0.5f * pi.x},
      {nbl, {-L, -B}, {r - L, r - B}, pi.x},
  };
  std::vector<glm::vec2> ring;
  uint32_t last[4] = {};
  uint32_t first[4] = {};
  for (int c = 0; c < 4; ++c) {
    first[c] = static_cast<uint32_t>(ring.size());
    appendCorner(corners[c], r, n, ring);
    last[c] = static_cast<uint32_t>(ring.size()) - 1;
  }

  TileMeshData d;
  d.perimeterPoints = static_cast<int>(ring.size());
  for (const glm::vec2& p : ring) {
    d.points.emplace_back(p.x, 0.0f, p.y);
    d.uvs.push_back(p);
  }
  d.topTriangles = {last[0], last[1], last[2], last[0], last[2], last[3]};
  for (int c = 0; c < 4; ++c) {
    if (corners[c].type == CornerType::Square) continue;
    const uint32_t from = last[(c + 3) % 4];
    for (uint32_t k = first[c]; k < last[c]; ++k)
      d.topTriangles.insert(d.topTriangles.end(), {from, k, k + 1});
  }

  std::vector<float> along(ring.size(), 0.0f);
  for (size_t i = 1; i < ring.size(); ++i)
    along[i] = along[i - 1] + glm::distance(ring[i - 1], ring[i]);
  addBand(d, ring, along, 0.0f, -thickness, d.sideTriangles);
  if (extraTickness > 0.0f)
    addBand(d, ring, along, -thickness, -(thickness + extraTickness), d.sideLowTriangles);
  return d;
}

void TileSO::growUp(TileMeshData& data, float y) {
  // The top ring comes first, then the side's upper ring: the first 2h points.
  const auto h = static_cast<size_t>(data.perimeterPoints);
  for (size_t i = 0; i < 2 * h && i < data.points.size(); ++i) data.points[i].y = y;
  for (size_t i = h; i < 2 * h && i < data.uvs.size(); ++i) data.uvs[i].y = y;
}

std::shared_ptr<plat::Mesh> TileSO::mesh(const TileMeshData& data) {
  auto m = std::make_shared<plat::Mesh>("slab");
  m->setVertices(data.points);
  m->setUVs(data.uvs);
  m->setSubMeshCount(2);
  m->setTriangles(data.topTriangles, 0);
  m->setTriangles(data.sideTriangles, 1);
  m->recalculateNormals();
  m->optimize();
  return m;
}

}  // namespace bakery
