#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "content/world/TagView.h"
#include "platform/render/Mesh.h"

namespace content {
namespace {

TEST(TagViewTest, TheFillRingIsBoundedForAnyFill) {
  // Two vertices per segment edge: 48 segments make a full ring, none an empty one.
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float fill;
    size_t vertices;
  };
  const Case cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 0},  {-kInf, 0}, {-1.0f, 0}, {0.0f, 0},
      {std::numeric_limits<float>::denorm_min(), 4}, {0.5f, 50}, {1.0f, 98}, {2.0f, 98},
      {std::numeric_limits<float>::max(), 98},       {kInf, 98},
  };
  for (const Case& c : cases) {
    const auto mesh = TagView::fillMesh(c.fill, 0.5f, 0.6f);
    EXPECT_EQ(mesh->vertices().size(), c.vertices) << "fill " << c.fill;
    for (const glm::vec3& v : mesh->vertices())
      ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.z)) << "fill " << c.fill;
  }
}

}  // namespace
}  // namespace content
