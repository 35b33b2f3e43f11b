#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace plat {
namespace {

constexpr float kHalfPi = glm::half_pi<float>();
constexpr float kPi = glm::pi<float>();

// The two in-plane axes of a face: cross(v, u) == n, so the quad -u-v, -u+v, u+v, u-v winds
// clockwise seen from outside.
void faceAxes(const glm::vec3& n, glm::vec3& u, glm::vec3& v) {
  v = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, n.y > 0 ? 1.0f : -1.0f) : glm::vec3(0, 1, 0);
  u = glm::cross(n, v);
}

const glm::vec3 kFaceNormals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                   {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};

void addArc(std::vector<LathePoint>& pts, glm::vec2 centre, float r, float from, float to,
            int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
    const glm::vec2 n(std::cos(a), std::sin(a));
    pts.push_back({centre.x + r * n.x, centre.y + r * n.y, n});
  }
}

}  // namespace

void Shapes::box(MeshBuilder& b, const glm::vec3& size) {
  const glm::vec3 h = size * 0.5f;
  for (const glm::vec3& n : kFaceNormals) {
    glm::vec3 u, v;
    faceAxes(n, u, v);
    const glm::vec3 c = n * h;
    const glm::vec3 du = u * h, dv = v * h;
    const uint32_t a = b.addVertex(c - du - dv, n, {0, 0});
    const uint32_t bb = b.addVertex(c - du + dv, n, {0, 1});
    const uint32_t cc = b.addVertex(c + du + dv, n, {1, 1});
    const uint32_t d = b.addVertex(c + du - dv, n, {1, 0});
    b.addQuad(a, bb, cc, d);
  }
}

void Shapes::roundedBox(MeshBuilder& b, const glm::vec3& size, float radius, int segments) {
  const glm::vec3 h = glm::abs(size) * 0.5f;
  const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  if (r <= 1e-6f) return box(b, size);
  segments = std::max(segments, 1);
  const glm::vec3 inner = h - glm::vec3(r);
  // Grid coordinates along one axis: dense in the rounded ends, one span across the flat.
  auto coords = [&](float half, float in) {
    std::vector<float> c;
    for (int i = segments; i >= 0; --i)
      c.push_back(-(in + r * std::sin(kHalfPi * static_cast<float>(i) / segments)));
    for (int i = 0; i <= segments; ++i) {
      const float x = in + r * std::sin(kHalfPi * static_cast<float>(i) / segments);
      if (x - c.back() > 1e-5f) c.push_back(x);
    }
    (void)half;
    return c;
  };
  for (const glm::vec3& n : kFaceNormals) {
    glm::vec3 u, v;
    faceAxes(n, u, v);
    const glm::vec3 au = glm::abs(u), av = glm::abs(v);
    const float hu = glm::dot(au, h), hv = glm::dot(av, h);
    const std::vector<float> cu = coords(hu, glm::dot(au, inner));
    const std::vector<float> cv = coords(hv, glm::dot(av, inner));
    const uint32_t first = static_cast<uint32_t>(b.vertexCount());
    for (float y : cv)
      for (float x : cu) {
        const glm::vec3 p = n * h + u * x + v * y;
        const glm::vec3 in = glm::clamp(p, -inner, inner);
        glm::vec3 dir = p - in;
        const float len = glm::length(dir);
        dir = len > 1e-6f ? dir / len : n;
        b.addVertex(in + dir * r, dir, {(x / hu + 1) * 0.5f, (y / hv + 1) * 0.5f});
      }
    const uint32_t w = static_cast<uint32_t>(cu.size());
    for (uint32_t j = 0; j + 1 < cv.size(); ++j)
      for (uint32_t i = 0; i + 1 < w; ++i) {
        const uint32_t a = first + j * w + i;
        // a (-u,-v), a+w (-u,+v), a+w+1 (+u,+v), a+1 (+u,-v)
        b.addQuad(a, a + w, a + w + 1, a + 1);
      }
  }
}

void Shapes::lathe(MeshBuilder& b, const std::vector<LathePoint>& profile, int segments) {
  if (profile.size() < 2) return;
  segments = std::max(segments, 3);
  const uint32_t first = static_cast<uint32_t>(b.vertexCount());
  const uint32_t ring = static_cast<uint32_t>(segments + 1);
  float total = 0.0f;
  std::vector<float> along(profile.size(), 0.0f);
  for (size_t i = 1; i < profile.size(); ++i) {
    total += glm::length(
        glm::vec2(profile[i].radius - profile[i - 1].radius, profile[i].y - profile[i - 1].y));
    along[i] = total;
  }
  for (size_t i = 0; i < profile.size(); ++i) {
    const LathePoint& p = profile[i];
    for (int j = 0; j <= segments; ++j) {
      // Angle 0 faces +z and grows towards +x, as yaw does.
      const float a = 2.0f * kPi * static_cast<float>(j) / segments;
      const float s = std::sin(a), c = std::cos(a);
      b.addVertex({p.radius * s, p.y, p.radius * c}, {p.normal.x * s, p.normal.y, p.normal.x * c},
                  {static_cast<float>(j) / segments, total > 0 ? along[i] / total : 0.0f});
    }
  }
  for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
    const bool flat = std::abs(profile[i].radius - profile[i + 1].radius) < 1e-7f &&
                      std::abs(profile[i].y - profile[i + 1].y) < 1e-7f;
    if (flat) continue;  // a hard edge: the repeated point spans nothing
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
      const uint32_t a = first + i * ring + j;
      b.addQuad(a, a + 1, a + ring + 1, a + ring);
    }
  }
}

void Shapes::cylinder(MeshBuilder& b, float r, float h, int segments) {
  const float y0 = -h * 0.5f, y1 = h * 0.5f;
  lathe(b,
        {{0, y0, {0, -1}},
         {r, y0, {0, -1}},
         {r, y0, {1, 0}},
         {r, y1, {1, 0}},
         {r, y1, {0, 1}},
         {0, y1, {0, 1}}},
        segments);
}

void Shapes::roundedCylinder(MeshBuilder& b, float r, float h, float bevel, int segments,
                             int bevelSegments) {
  bevel = std::clamp(bevel, 0.0f, std::min(r, h * 0.5f));
  const float y0 = -h * 0.5f, y1 = h * 0.5f;
  std::vector<LathePoint> pts{{0, y0, {0, -1}}};
  addArc(pts, {r - bevel, y0 + bevel}, bevel, -kHalfPi, 0.0f, std::max(bevelSegments, 1));
  addArc(pts, {r - bevel, y1 - bevel}, bevel, 0.0f, kHalfPi, std::max(bevelSegments, 1));
  pts.push_back({0, y1, {0, 1}});
  lathe(b, pts, segments);
}

void Shapes::cone(MeshBuilder& b, float r, float h, int segments) {
  const float y0 = -h * 0.5f, y1 = h * 0.5f;
  const glm::vec2 side = glm::normalize(glm::vec2(h, r));
  lathe(b, {{0, y0, {0, -1}}, {r, y0, {0, -1}}, {r, y0, side}, {0, y1, side}}, segments);
}

void Shapes::sphere(MeshBuilder& b, float r, int segments, int rings) {
  std::vector<LathePoint> pts;
  addArc(pts, {0, 0}, r, -kHalfPi, kHalfPi, std::max(rings, 2));
  pts.front().radius = 0.0f;
  pts.back().radius = 0.0f;
  lathe(b, pts, segments);
}

void Shapes::capsule(MeshBuilder& b, float r, float h, int segments, int rings) {
  const float half = std::max(h * 0.5f - r, 0.0f);
  std::vector<LathePoint> pts;
  const int hr = std::max(rings / 2, 1);
  addArc(pts, {0, -half}, r, -kHalfPi, 0.0f, hr);
  addArc(pts, {0, half}, r, 0.0f, kHalfPi, hr);
  pts.front().radius = 0.0f;
  pts.back().radius = 0.0f;
  lathe(b, pts, segments);
}

void Shapes::torus(MeshBuilder& b, float major, float minor, int segments, int sides) {
  std::vector<LathePoint> pts;
  addArc(pts, {major, 0}, minor, -kPi, kPi, std::max(sides, 3));
  lathe(b, pts, segments);
}

void Shapes::plane(MeshBuilder& b, float w, float d, int cx, int cz) {
  cx = std::max(cx, 1);
  cz = std::max(cz, 1);
  const uint32_t first = static_cast<uint32_t>(b.vertexCount());
  for (int j = 0; j <= cz; ++j)
    for (int i = 0; i <= cx; ++i) {
      const float u = static_cast<float>(i) / cx, v = static_cast<float>(j) / cz;
      b.addVertex({(u - 0.5f) * w, 0, (v - 0.5f) * d}, {0, 1, 0}, {u, v});
    }
  const uint32_t row = static_cast<uint32_t>(cx + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(cz); ++j)
    for (uint32_t i = 0; i < static_cast<uint32_t>(cx); ++i) {
      const uint32_t a = first + j * row + i;
      b.addQuad(a, a + row, a + row + 1, a + 1);
    }
}

void Shapes::disc(MeshBuilder& b, float r, int segments) {
  segments = std::max(segments, 3);
  const uint32_t centre = b.addVertex({0, 0, 0}, {0, 1, 0}, {0.5f, 0.5f});
  for (int j = 0; j <= segments; ++j) {
    const float a = 2.0f * kPi * static_cast<float>(j) / segments;
    b.addVertex({r * std::sin(a), 0, r * std::cos(a)}, {0, 1, 0},
                {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
  }
  for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j)
    b.addTriangle(centre, centre + 1 + j, centre + 2 + j);
}

void Shapes::bevelledSlab(MeshBuilder& b, const glm::vec3& size, float bevel, float lowerFraction) {
  const glm::vec3 h = glm::abs(size) * 0.5f;
  bevel = std::clamp(bevel, 0.0f, std::min({h.x, h.z, h.y}));
  const float split = -h.y + std::clamp(lowerFraction, 0.0f, 1.0f) * (size.y - bevel);
  const float top = h.y, shoulder = h.y - bevel;
  // The top, inset by the chamfer.
  b.setSubMesh(0);
  {
    const glm::vec3 n(0, 1, 0);
    const float x = h.x - bevel, z = h.z - bevel;
    const uint32_t a = b.addVertex({-x, top, -z}, n, {0, 0});
    const uint32_t bb = b.addVertex({-x, top, z}, n, {0, 1});
    const uint32_t c = b.addVertex({x, top, z}, n, {1, 1});
    const uint32_t d = b.addVertex({x, top, -z}, n, {1, 0});
    b.addQuad(a, bb, c, d);
  }
  // Sides: for each of the four, a chamfer strip then two wall bands.
  const glm::vec3 sides[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : sides) {
    glm::vec3 u, v;
    faceAxes(n, u, v);                          // v is up
    const float hw = glm::dot(glm::abs(u), h);  // half width of this wall
    const float hn = glm::dot(glm::abs(n), h);  // distance of the wall from the centre
    auto band = [&](float yLo, float yHi, float inLo, float inHi, float wLo, float wHi,
                    glm::vec3 normal, int sub) {
      b.setSubMesh(sub);
      const uint32_t a = b.addVertex(n * (hn - inLo) - u * wLo + v * yLo, normal, {0, 0});
      const uint32_t bb = b.addVertex(n * (hn - inHi) - u * wHi + v * yHi, normal, {0, 1});
      const uint32_t c = b.addVertex(n * (hn - inHi) + u * wHi + v * yHi, normal, {1, 1});
      const uint32_t d = b.addVertex(n * (hn - inLo) + u * wLo + v * yLo, normal, {1, 0});
      b.addQuad(a, bb, c, d);
    };
    band(shoulder, top, 0.0f, bevel, hw, hw - bevel, glm::normalize(n + glm::vec3(0, 1, 0)), 1);
    band(split, shoulder, 0.0f, 0.0f, hw, hw, n, 1);
    band(-h.y, split, 0.0f, 0.0f, hw, hw, n, 2);
  }
  // Corner triangles of the chamfer, where two strips meet.
  b.setSubMesh(1);
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sz = -1; sz <= 1; sz += 2) {
      const glm::vec3 n = glm::normalize(glm::vec3(sx, 1.4142f, sz));
      const uint32_t p0 = b.addVertex({sx * (h.x - bevel), top, sz * (h.z - bevel)}, n);
      const uint32_t p1 = b.addVertex({sx * h.x, shoulder, sz * (h.z - bevel)}, n);
      const uint32_t p2 = b.addVertex({sx * (h.x - bevel), shoulder, sz * h.z}, n);
      // Clockwise seen from outside depends on the corner's handedness.
      if (sx * sz > 0)
        b.addTriangle(p0, p2, p1);
      else
        b.addTriangle(p0, p1, p2);
    }
  b.setSubMesh(2);
  {
    const glm::vec3 n(0, -1, 0);
    const uint32_t a = b.addVertex({-h.x, -h.y, -h.z}, n, {0, 0});
    const uint32_t bb = b.addVertex({-h.x, -h.y, h.z}, n, {0, 1});
    const uint32_t c = b.addVertex({h.x, -h.y, h.z}, n, {1, 1});
    const uint32_t d = b.addVertex({h.x, -h.y, -h.z}, n, {1, 0});
    b.addQuad(a, d, c, bb);
  }
  b.setSubMesh(0);
}

std::shared_ptr<Mesh> Shapes::boxMesh(const glm::vec3& size) {
  MeshBuilder b;
  box(b, size);
  return b.build("box");
}

std::shared_ptr<Mesh> Shapes::sphereMesh(float radius, int segments, int rings) {
  MeshBuilder b;
  sphere(b, radius, segments, rings);
  return b.build("sphere");
}

std::shared_ptr<Mesh> Shapes::quadMesh(float w, float h) {
  MeshBuilder b;
  const glm::vec3 n(0, 0, -1);
  const uint32_t a = b.addVertex({-w / 2, -h / 2, 0}, n, {0, 0});
  const uint32_t bb = b.addVertex({-w / 2, h / 2, 0}, n, {0, 1});
  const uint32_t c = b.addVertex({w / 2, h / 2, 0}, n, {1, 1});
  const uint32_t d = b.addVertex({w / 2, -h / 2, 0}, n, {1, 0});
  b.addQuad(a, bb, c, d);
  return b.build("quad");
}

}  // namespace plat
