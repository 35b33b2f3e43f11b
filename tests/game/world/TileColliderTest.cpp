#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/world/TileSO.h"

namespace bakery {
namespace {

struct Corners {
  const char* name;
  CornerType tl, tr, br, bl;
};

float area(const std::vector<glm::vec3>& p, const std::vector<uint32_t>& tris) {
  float sum = 0.0f;
  for (size_t i = 0; i + 2 < tris.size(); i += 3)
    sum += 0.5f * glm::length(glm::cross(p[tris[i + 1]] - p[tris[i]], p[tris[i + 2]] - p[tris[i]]));
  return sum;
}

bool covers(const std::vector<glm::vec3>& p, const std::vector<uint32_t>& tris, glm::vec2 q) {
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const glm::vec2 a(p[tris[i]].x, p[tris[i]].z), b(p[tris[i + 1]].x, p[tris[i + 1]].z),
        c(p[tris[i + 2]].x, p[tris[i + 2]].z);
    const auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
      return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
    };
    const float s0 = side(a, b, q), s1 = side(b, c, q), s2 = side(c, a, q);
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

// The collider is the slab itself, only cut finer: the same top and side, each piece about a
// cell wide, every top piece facing up.
TEST(TileCollider, SameSlabInCellSizedPieces) {
  TileSO shape;  // the floor's own dimensions
  shape.cornerRadius = 0.5f;
  shape.cornerSteps = 5;
  shape.frontBorder = 4.5f;
  shape.rightBorder = 2.5f;
  shape.backBorder = 3.5f;
  shape.leftBorder = 2.5f;
  const CornerType R = CornerType::Round, S = CornerType::Square;
  for (const Corners& c : {Corners{"round", R, R, R, R}, Corners{"square", S, S, S, S},
                           Corners{"mixed", R, S, R, S}}) {
    SCOPED_TRACE(c.name);
    const TileMeshData mesh = shape.create(c.tl, c.tr, c.br, c.bl);
    const TileMeshData hull = shape.createCollider(c.tl, c.tr, c.br, c.bl);
    EXPECT_NEAR(area(hull.points, hull.topTriangles), area(mesh.points, mesh.topTriangles), 1e-3f);
    EXPECT_NEAR(area(hull.points, hull.sideTriangles), area(mesh.points, mesh.sideTriangles),
                1e-3f);
    EXPECT_NEAR(area(hull.points, hull.sideLowTriangles), area(mesh.points, mesh.sideLowTriangles),
                1e-3f);
    // Inside and outside agree everywhere, the rounded corners' cut-offs included.
    for (float x = -2.6f; x <= 2.6f; x += 0.05f)
      for (float z = -3.6f; z <= 4.6f; z += 0.05f) {
        const glm::vec2 q(x, z);
        ASSERT_EQ(covers(hull.points, hull.topTriangles, q),
                  covers(mesh.points, mesh.topTriangles, q))
            << x << ", " << z;
      }
    const std::vector<uint32_t> all = hull.allTriangles();
    for (size_t i = 0; i + 2 < all.size(); i += 3) {
      glm::vec3 lo(1e9f), hi(-1e9f);
      for (size_t k = 0; k < 3; ++k) {
        lo = glm::min(lo, hull.points[all[i + k]]);
        hi = glm::max(hi, hull.points[all[i + k]]);
      }
      ASSERT_LE(std::max(hi.x - lo.x, hi.z - lo.z), TileSO::kColliderCell + 1e-4f);
    }
    for (size_t i = 0; i + 2 < hull.topTriangles.size(); i += 3) {
      const glm::vec3* p = hull.points.data();
      const glm::vec3 n = glm::cross(p[hull.topTriangles[i + 1]] - p[hull.topTriangles[i]],
                                     p[hull.topTriangles[i + 2]] - p[hull.topTriangles[i]]);
      ASSERT_GT(n.y, 0.0f);
    }
  }
}

}  // namespace
}  // namespace bakery
