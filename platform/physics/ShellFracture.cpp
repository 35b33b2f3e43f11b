#include "platform/physics/ShellFracture.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Random.h"

namespace plat {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Node {
  float theta;  // from the top pole
  float phi;    // around y
};

}  // namespace

std::vector<ShardGeometry> ShellFracture::build() const {
  const int nr = std::max(rings, 2);
  const int ns = std::max(segments, 3);
  const int sub = std::clamp(subdivisions, 1, 8);
  const float wander = std::clamp(jitter, 0.0f, 0.9f);
  const glm::vec3 r = glm::max(glm::abs(radii), glm::vec3(1e-3f));
  const float bottom = std::max(std::abs(bottomRadius), 1e-3f);
  const float thick = std::clamp(thickness, 0.0f, 0.5f * std::min({r.x, r.y, r.z, bottom}));

  // Crack nodes: poles stay put, inner rings wander; the seam node repeats node 0.
  Random rng(seed);
  const float dTheta = kPi / static_cast<float>(nr);
  const float dPhi = 2.0f * kPi / static_cast<float>(ns);
  std::vector<Node> nodes(static_cast<size_t>((nr + 1) * (ns + 1)));
  auto node = [&](int ring, int seg) -> Node& {
    return nodes[static_cast<size_t>(ring * (ns + 1) + seg)];
  };
  for (int i = 0; i <= nr; ++i)
    for (int j = 0; j <= ns; ++j) {
      Node n{dTheta * static_cast<float>(i), dPhi * static_cast<float>(j)};
      if (j == ns) {
        n = node(i, 0);
        n.phi += 2.0f * kPi;
      } else if (i > 0 && i < nr) {
        n.theta += rng.range(-1.0f, 1.0f) * wander * 0.5f * dTheta;
        n.phi += rng.range(-1.0f, 1.0f) * wander * 0.5f * dPhi;
      }
      node(i, j) = n;
    }

  auto surface = [&](float theta, float phi) {
    const float c = std::cos(theta), s = std::sin(theta);
    return glm::vec3(r.x * s * std::cos(phi), c * (c >= 0 ? r.y : bottom), r.z * s * std::sin(phi));
  };
  auto outward = [&](const glm::vec3& p) {
    const float ry = p.y >= 0 ? r.y : bottom;
    const glm::vec3 g(p.x / (r.x * r.x), p.y / (ry * ry), p.z / (r.z * r.z));
    const float len = glm::length(g);
    return len > 1e-9f ? g / len : glm::vec3(0, 1, 0);
  };

  std::vector<ShardGeometry> shards;
  shards.reserve(static_cast<size_t>(nr * ns));
  const int side = sub + 1;
  std::vector<glm::vec3> outer(static_cast<size_t>(side * side));
  std::vector<glm::vec3> inner(outer.size());
  for (int i = 0; i < nr; ++i) {
    for (int j = 0; j < ns; ++j) {
      const Node a = node(i, j), b = node(i, j + 1), c = node(i + 1, j + 1), d = node(i + 1, j);
      // Bilinear in (theta, phi) between the four corner nodes: shared edges match exactly.
      for (int v = 0; v < side; ++v)
        for (int u = 0; u < side; ++u) {
          const float fu = static_cast<float>(u) / static_cast<float>(sub);
          const float fv = static_cast<float>(v) / static_cast<float>(sub);
          const float theta = (1 - fv) * ((1 - fu) * a.theta + fu * b.theta) +
                              fv * ((1 - fu) * d.theta + fu * c.theta);
          const float phi =
              (1 - fv) * ((1 - fu) * a.phi + fu * b.phi) + fv * ((1 - fu) * d.phi + fu * c.phi);
          const glm::vec3 p = surface(theta, phi);
          outer[static_cast<size_t>(v * side + u)] = p;
          inner[static_cast<size_t>(v * side + u)] = p - outward(p) * thick;
        }
      ShardGeometry g;
      glm::vec3 centre(0.0f);
      for (size_t k = 0; k < outer.size(); ++k) centre += outer[k] + inner[k];
      centre /= static_cast<float>(outer.size() * 2);
      g.center = centre;

      // Each triangle faces `away`; slivers at the poles are left out.
      auto tri = [&](glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, const glm::vec3& away) {
        glm::vec3 n = glm::cross(p1 - p0, p2 - p0);
        const float len = glm::length(n);
        if (len < 1e-9f) return;
        n /= len;
        if (glm::dot(n, away) < 0) {
          std::swap(p1, p2);
          n = -n;
        }
        for (const glm::vec3& p : {p0, p1, p2}) {
          g.indices.push_back(static_cast<uint32_t>(g.positions.size()));
          g.positions.push_back(p - centre);
          g.normals.push_back(n);
        }
      };
      auto at = [&](const std::vector<glm::vec3>& grid, int u, int v) {
        return grid[static_cast<size_t>(v * side + u)];
      };
      for (int v = 0; v < sub; ++v)
        for (int u = 0; u < sub; ++u) {
          const glm::vec3 o00 = at(outer, u, v), o10 = at(outer, u + 1, v);
          const glm::vec3 o11 = at(outer, u + 1, v + 1), o01 = at(outer, u, v + 1);
          const glm::vec3 up = outward((o00 + o10 + o11 + o01) * 0.25f);
          tri(o00, o10, o11, up);
          tri(o00, o11, o01, up);
          const glm::vec3 i00 = at(inner, u, v), i10 = at(inner, u + 1, v);
          const glm::vec3 i11 = at(inner, u + 1, v + 1), i01 = at(inner, u, v + 1);
          tri(i00, i11, i10, -up);
          tri(i00, i01, i11, -up);
        }
      // The broken edges: walls around the border of the grid.
      if (thick > 0) {
        std::vector<std::pair<int, int>> border;
        for (int u = 0; u < sub; ++u) border.push_back({u, 0});
        for (int v = 0; v < sub; ++v) border.push_back({sub, v});
        for (int u = sub; u > 0; --u) border.push_back({u, sub});
        for (int v = sub; v > 0; --v) border.push_back({0, v});
        for (size_t k = 0; k < border.size(); ++k) {
          const auto [u0, v0] = border[k];
          const auto [u1, v1] = border[(k + 1) % border.size()];
          const glm::vec3 oa = at(outer, u0, v0), ob = at(outer, u1, v1);
          const glm::vec3 ia = at(inner, u0, v0), ib = at(inner, u1, v1);
          const glm::vec3 away = (oa + ob + ia + ib) * 0.25f - centre;
          tri(oa, ob, ib, away);
          tri(oa, ib, ia, away);
        }
      }
      shards.push_back(std::move(g));
    }
  }
  return shards;
}

}  // namespace plat
