#include "game/world/LadderSO.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace bakery {
namespace {

// Vertices, UVs (the world measures, so the texture keeps its size) and triangles.
struct Build {
  std::vector<glm::vec3> v;
  std::vector<glm::vec2> uv;
  std::vector<uint32_t> tris;

  // A quad a, b, c, d (counter-clockwise seen from its front); `uvs` picks the two coordinates.
  void quad(std::vector<uint32_t>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d,
            bool useDepth) {
    const auto base = static_cast<uint32_t>(v.size());
    for (const glm::vec3& p : {a, b, c, d}) {
      v.push_back(p);
      uv.emplace_back(useDepth ? p.z : p.x, useDepth ? p.x : p.y);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.push_back(base + i);
  }
  // A vertical bar from x0 to x1 and z0 to z1 (z1 < z0), its four sides, no caps.
  void bar(std::vector<uint32_t>& out, float x0, float x1, float z0, float z1, float y0, float y1) {
    quad(out, {x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, false);  // front
    quad(out, {x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, true);   // right
    quad(out, {x1, y0, z1}, {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, false);  // back
    quad(out, {x0, y0, z1}, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, true);   // left
  }
};

// Floors of a quotient that should be whole (3.0 / 0.3) must not land a hair below it.
int wholePart(float x) {
  return static_cast<int>(std::floor(x + 1e-4f));
}

}  // namespace

int LadderSO::rungCapacity(float top, float bottom) const {
  if (stepHeight <= 0.0f || top - stepHeight < bottom) return 0;
  return wholePart((top - stepHeight - bottom) / stepHeight) + 1;
}

std::shared_ptr<plat::Mesh> LadderSO::createLadder(float top, float bottom) const {
  const float w = width * 0.5f;
  const float r = railing;
  Build b;
  const int count = rungCapacity(top, bottom);
  b.v.reserve(static_cast<size_t>(8 * count + 32));
  b.tris.reserve(static_cast<size_t>(12 * count + 48));
  b.bar(b.tris, -w, -(w - r), 0.0f, -r, bottom, top);
  b.bar(b.tris, w - r, w, 0.0f, -r, bottom, top);
  const float x0 = -(w - r);
  const float x1 = w - r;
  for (int i = 0; i < count; ++i) {
    const float y = top - stepHeight * static_cast<float>(i + 1);
    if (y - step < bottom - 1e-4f) break;  // its front would reach below the bottom
    b.quad(b.tris, {x0, y, 0.0f}, {x1, y, 0.0f}, {x1, y, -r}, {x0, y, -r}, true);
    b.quad(b.tris, {x0, y - step, -r}, {x1, y - step, -r}, {x1, y, -r}, {x0, y, -r}, false);
  }
  auto mesh = std::make_shared<plat::Mesh>();
  mesh->setName("ladder");
  mesh->setVertices(std::move(b.v));
  mesh->setUVs(std::move(b.uv));
  mesh->setTriangles(std::move(b.tris));
  mesh->recalculateNormals();
  return mesh;
}

std::shared_ptr<plat::Mesh> LadderSO::createElevator(float top, float bottom) const {
  const float w = width * 0.5f;
  const float rail = elevatorRail;
  const float depth = elevatorDepth;
  const float lip = rail * 0.25f;  // the flanges' thickness
  Build b;
  std::vector<uint32_t> caps;
  for (const float side : {-1.0f, 1.0f}) {
    // The channel opens toward the middle: its back stands at the outer edge.
    const float outer = side * (w + rail * 0.5f);
    const float inner = side * (w - rail * 0.5f);
    const float xa = side < 0 ? outer : inner;
    const float xb = side < 0 ? inner : outer;
    const float backX0 = side < 0 ? outer : outer - side * lip;
    const float backX1 = side < 0 ? outer - side * lip : outer;
    // Sub-mesh 0: the back wall's two faces and the two flanges.
    b.quad(b.tris, {backX0, bottom, 0.0f}, {backX0, bottom, -depth}, {backX0, top, -depth},
           {backX0, top, 0.0f}, true);
    b.quad(b.tris, {backX1, bottom, -depth}, {backX1, bottom, 0.0f}, {backX1, top, 0.0f},
           {backX1, top, -depth}, true);
    b.quad(b.tris, {xa, bottom, 0.0f}, {xb, bottom, 0.0f}, {xb, top, 0.0f}, {xa, top, 0.0f}, false);
    b.quad(b.tris, {xb, bottom, -depth}, {xa, bottom, -depth}, {xa, top, -depth}, {xb, top, -depth},
           false);
    // Sub-mesh 1: the top of the channel.
    const auto base = static_cast<uint32_t>(b.v.size());
    for (const glm::vec3& p :
         {glm::vec3(xa, top, 0.0f), glm::vec3(xb, top, 0.0f), glm::vec3(xb, top, -depth),
          glm::vec3(xa, top, -depth), glm::vec3(xa, top, -lip), glm::vec3(xb, top, -lip),
          glm::vec3(xb, top, lip - depth), glm::vec3(xa, top, lip - depth)}) {
      b.v.push_back(p);
      b.uv.emplace_back(p.x, p.z);
    }
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) caps.push_back(base + i);
  }
  auto mesh = std::make_shared<plat::Mesh>();
  mesh->setName("elevator");
  mesh->setVertices(std::move(b.v));
  mesh->setUVs(std::move(b.uv));
  mesh->setSubMeshCount(2);
  mesh->setTriangles(std::move(b.tris), 0);
  mesh->setTriangles(std::move(caps), 1);
  mesh->recalculateNormals();
  return mesh;
}

}  // namespace bakery
