#include "game/world/TileSO.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// Adds triangle (a, b, c) of the top at height 0, turned to face up.
void addTop(TileMeshData& d, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  const glm::vec2 u = b - a, v = c - a;
  const float up = u.y * v.x - u.x * v.y;
  if (std::abs(up) < 1e-9f) return;
  if (up < 0.0f) std::swap(b, c);
  const auto i = static_cast<uint32_t>(d.points.size());
  for (const glm::vec2& p : {a, b, c}) d.points.emplace_back(p.x, 0.0f, p.y);
  d.topTriangles.insert(d.topTriangles.end(), {i, i + 1, i + 2});
}

// Cuts the run from a to b into pieces no longer than `cell`; the points in between.
int pieces(glm::vec2 a, glm::vec2 b, float cell) {
  return std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / cell - 1e-4f)));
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

TileMeshData TileSO::createCollider(CornerType ntl, CornerType ntr, CornerType nbr,
                                    CornerType nbl) const {
  const float r = cornerRadius, L = leftBorder, R = rightBorder, F = frontBorder, B = backBorder;
  const int n = std::max(1, cornerSteps);
  const float pi = glm::pi<float>();
  const Corner corners[4] = {
      {ntl, {-L, F}, {r - L, F - r}, 1.5f * pi},
      {ntr, {R, F}, {R - r, F - r}, 0.0f},
      {nbr, {R, -B}, {R - r, r - B}, 0.5f * pi},
      {nbl, {-L, -B}, {r - L, r - B}, pi},
  };
  // Each corner's outline from where it leaves one edge to where it meets the next.
  std::vector<glm::vec2> outline[4];
  for (int c = 0; c < 4; ++c) {
    const Corner& k = corners[c];
    const glm::vec2 from = k.centre + r * glm::vec2(std::sin(k.a0), std::cos(k.a0));
    const glm::vec2 to = k.centre + r * glm::vec2(std::cos(k.a0), -std::sin(k.a0));
    if (k.type == CornerType::Square)
      outline[c] = {from, k.square, to};
    else
      appendCorner(k, r, n, outline[c]);
    if (k.type != CornerType::Square) {
      outline[c].front() = from;
      outline[c].back() = to;
    }
  }

  TileMeshData d;
  // The top: the inner rectangle as a grid, a strip along each edge and a fan at each corner,
  // all pieces about a cell wide so that a query's bounds meet only the few under it.
  const glm::vec2 lo = corners[3].centre, hi = corners[1].centre;
  const int nx = pieces({lo.x, 0.0f}, {hi.x, 0.0f}, kColliderCell);
  const int nz = pieces({0.0f, lo.y}, {0.0f, hi.y}, kColliderCell);
  const auto at = [&](int i, int j) {
    return glm::vec2(lo.x + (hi.x - lo.x) * static_cast<float>(i) / static_cast<float>(nx),
                     lo.y + (hi.y - lo.y) * static_cast<float>(j) / static_cast<float>(nz));
  };
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j) {
      addTop(d, at(i, j), at(i + 1, j), at(i + 1, j + 1));
      addTop(d, at(i, j), at(i + 1, j + 1), at(i, j + 1));
    }
  // The outer ring, its straight edges cut like the grid's sides, for the strips and the side.
  std::vector<glm::vec2> ring;
  for (int c = 0; c < 4; ++c) {
    const int next = (c + 1) % 4;
    const glm::vec2 outerA = outline[c].back(), outerB = outline[next].front();
    const glm::vec2 innerA = corners[c].centre, innerB = corners[next].centre;
    const int k = c % 2 == 0 ? nx : nz;
    ring.insert(ring.end(), outline[c].begin(), outline[c].end() - 1);
    for (int s = 0; s < k; ++s) {
      const float t0 = static_cast<float>(s) / static_cast<float>(k);
      const float t1 = static_cast<float>(s + 1) / static_cast<float>(k);
      const glm::vec2 o0 = glm::mix(outerA, outerB, t0), o1 = glm::mix(outerA, outerB, t1);
      const glm::vec2 i0 = glm::mix(innerA, innerB, t0), i1 = glm::mix(innerA, innerB, t1);
      addTop(d, i0, o0, o1);
      addTop(d, i0, o1, i1);
      ring.push_back(o0);
    }
    for (size_t p = 0; p + 1 < outline[c].size(); ++p)
      addTop(d, corners[c].centre, outline[c][p], outline[c][p + 1]);
  }
  // The side, as the slab's mesh has it, over the finer ring.
  std::vector<float> along(ring.size(), 0.0f);
  for (size_t i = 1; i < ring.size(); ++i)
    along[i] = along[i - 1] + glm::distance(ring[i - 1], ring[i]);
  d.perimeterPoints = static_cast<int>(ring.size());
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
