#include <cmath>
#include <functional>
#include <string>

#include "GameUiFixture.h"
#include "game/ui/UIPill.h"
#include "game/ui/UIRoundRect.h"
#include "game/ui/UISemicircle.h"

namespace bakery {
namespace {

class Shapes : public testing::GameUiFixture {
 protected:
  template <class S>
  S& shape(glm::vec2 size, int vertices = 64, std::function<void(S&)> setUp = {}) {
    auto& rt = make("Shape");
    rt.place({0.5f, 0.5f}, size);
    S& s = rt.gameObject().template addComponent<S>();
    s.circleVeritices = vertices;
    if (setUp) setUp(s);
    s.setVerticesDirty();
    return s;
  }
  static plat::Color32 c32(const plat::Color& c) { return plat::Color32::fromFloat(c.vec()); }
};

TEST_F(Shapes, VertexAndTriangleCounts) {
  struct Case {
    const char* what;
    std::function<const plat::VertexBuilder&()> build;
    int vertices;
    size_t triangles;
  };
  const Case cases[] = {
      {"wide pill, 64",
       [&]() -> const plat::VertexBuilder& {
         return shape<UIPill>({300, 100}).mesh();
       },
       66, 64},
      {"pill, 3 takes the minimum",
       [&]() -> const plat::VertexBuilder& {
         return shape<UIPill>({300, 100}, 3).mesh();
       },
       6, 4},
      {"tall pill",
       [&]() -> const plat::VertexBuilder& {
         return shape<UIPill>({100, 300}, 16).mesh();
       },
       18, 16},
      {"round rect, all corners",
       [&]() -> const plat::VertexBuilder& {
         return shape<UIRoundRect>({300, 200}).mesh();
       },
       68, 66},
      {"round rect, no corner",
       [&]() -> const plat::VertexBuilder& {
         return shape<UIRoundRect>({300, 200}, 64,
                                   [](UIRoundRect& r) {
                                     r.topLeft = r.topRight = r.bottomLeft = r.bottomRight = false;
                                   })
             .mesh();
       },
       4, 2},
      {"round rect, top corners only",
       [&]() -> const plat::VertexBuilder& {
         return shape<UIRoundRect>({300, 200}, 64,
                                   [](UIRoundRect& r) { r.bottomLeft = r.bottomRight = false; })
             .mesh();
       },
       36, 34},
      {"half disc",
       [&]() -> const plat::VertexBuilder& {
         return shape<UISemicircle>({200, 200}, 32).mesh();
       },
       17, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const plat::VertexBuilder& vb = c.build();
    EXPECT_EQ(vb.vertexCount(), c.vertices);
    EXPECT_EQ(vb.triangleCount(), c.triangles);
    EXPECT_EQ(vb.droppedTriangles(), 0u);
  }
}

TEST_F(Shapes, ASquarePillIsACircle) {
  const plat::VertexBuilder& vb = shape<UIPill>({120, 120}, 32).mesh();
  for (const plat::UiVertex& v : vb.vertices())
    EXPECT_NEAR(glm::length(glm::vec2(v.position)), 60.0f, 1e-3f);
}

TEST_F(Shapes, CornerColoursBlendAcrossTheShapeTimesTheTint) {
  const plat::Color tl(1, 0, 0, 1), tr(0, 1, 0, 1), bl(0, 0, 1, 1), br(1, 1, 1, 1);
  const plat::Color tint(0.5f, 1, 1, 1);
  auto& r = shape<UIRoundRect>({200, 100}, 64, [&](UIRoundRect& s) {
    s.topLeft = s.topRight = s.bottomLeft = s.bottomRight = false;
    s.setCorners(tl, tr, bl, br);
    s.setColor(tint);
  });
  const plat::VertexBuilder& vb = r.mesh();
  ASSERT_EQ(vb.vertexCount(), 4);
  // The square corners, in order: top-left, top-right, bottom-right, bottom-left.
  EXPECT_EQ(vb.vertices()[0].color, c32(tl * tint));
  EXPECT_EQ(vb.vertices()[1].color, c32(tr * tint));
  EXPECT_EQ(vb.vertices()[2].color, c32(br * tint));
  EXPECT_EQ(vb.vertices()[3].color, c32(bl * tint));
  EXPECT_EQ(vb.vertices()[0].position, glm::vec3(-100, 50, 0));

  // The top of a half disc, above its pivot at the middle of the rectangle: half way along the top.
  auto& disc =
      shape<UISemicircle>({200, 100}, 4, [&](UISemicircle& s) { s.setCorners(tl, tr, bl, br); });
  const plat::UiVertex& top = disc.mesh().vertices()[1];  // straight up from the pivot
  EXPECT_NEAR(top.position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(top.position.y, 50.0f, 1e-4f);
  EXPECT_EQ(top.color, c32(plat::Color::lerp(plat::Color::lerp(tl, tr, 0.5f),
                                             plat::Color::lerp(bl, br, 0.5f), 0.0f)));
}

TEST_F(Shapes, AZeroSizeRectangleGivesNoNaN) {
  for (glm::vec2 size : {glm::vec2(0, 0), glm::vec2(0, 40), glm::vec2(40, 0)}) {
    SCOPED_TRACE(size.x * 1000 + size.y);
    const plat::VertexBuilder* meshes[] = {&shape<UIPill>(size).mesh(),
                                           &shape<UIRoundRect>(size).mesh(),
                                           &shape<UISemicircle>(size).mesh()};
    for (const plat::VertexBuilder* vb : meshes)
      for (const plat::UiVertex& v : vb->vertices()) {
        EXPECT_FALSE(std::isnan(v.position.x) || std::isnan(v.position.y));
        EXPECT_EQ(v.color, c32(plat::Color::white()));
      }
  }
}

}  // namespace
}  // namespace bakery
