#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Shapes.h"
#include "platform/render/Texture.h"

namespace plat {
namespace {

// Every generated shape must wind clockwise seen from outside (the renderer culls the rest)
// and carry outward normals: each face's winding normal agrees with its vertex normals.
TEST(ShapesTest, EveryShapeWindsOutwardsWithUnitNormals) {
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> make;
  } cases[] = {
      {"box",
       [](MeshBuilder& b) {
         Shapes::box(b, {1, 2, 3});
       }},
      {"rounded box",
       [](MeshBuilder& b) {
         Shapes::roundedBox(b, {1, 0.5f, 2}, 0.2f);
       }},
      {"rounded box, radius past half",
       [](MeshBuilder& b) {
         Shapes::roundedBox(b, {1, 1, 1}, 9);
       }},
      {"cylinder", [](MeshBuilder& b) { Shapes::cylinder(b, 0.5f, 2); }},
      {"rounded cylinder", [](MeshBuilder& b) { Shapes::roundedCylinder(b, 0.5f, 1, 0.1f); }},
      {"cone", [](MeshBuilder& b) { Shapes::cone(b, 0.5f, 1); }},
      {"sphere", [](MeshBuilder& b) { Shapes::sphere(b, 1); }},
      {"capsule", [](MeshBuilder& b) { Shapes::capsule(b, 0.3f, 2); }},
      {"torus", [](MeshBuilder& b) { Shapes::torus(b, 1, 0.25f); }},
      {"plane", [](MeshBuilder& b) { Shapes::plane(b, 2, 3, 4, 2); }},
      {"disc", [](MeshBuilder& b) { Shapes::disc(b, 1); }},
      {"bevelled slab",
       [](MeshBuilder& b) {
         Shapes::bevelledSlab(b, {4, 1, 6}, 0.2f);
       }},
      {"mirrored box",
       [](MeshBuilder& b) {
         b.setTransform({0, 0, 0}, {0, 30, 0}, {-1, 1, 1});
         Shapes::box(b, {1, 1, 1});
       }},
  };
  for (const Case& c : cases) {
    MeshBuilder b;
    c.make(b);
    auto mesh = b.build(c.name);
    ASSERT_TRUE(mesh->valid()) << c.name;
    ASSERT_GT(mesh->triangleCount(), 0u) << c.name;
    int disagree = 0, faces = 0;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      const auto& t = mesh->triangles(s);
      for (size_t i = 0; i < t.size(); i += 3) {
        const auto& p = mesh->vertices();
        const glm::vec3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
        if (glm::length(face) < 1e-9f) continue;  // a pole's sliver
        ++faces;
        const glm::vec3 n =
            mesh->normals()[t[i]] + mesh->normals()[t[i + 1]] + mesh->normals()[t[i + 2]];
        if (glm::dot(face, n) <= 0.0f) ++disagree;
      }
    }
    EXPECT_EQ(disagree, 0) << c.name << ": " << disagree << " of " << faces << " faces inside out";
    for (const auto& n : mesh->normals()) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f) << c.name;
  }
}

TEST(ShapesTest, BoundsFollowTheShapeAndItsPlacement) {
  MeshBuilder b;
  b.setTransform({1, 2, 3});
  Shapes::sphere(b, 0.5f);
  auto mesh = b.build();
  EXPECT_NEAR(glm::distance(mesh->bounds().center, glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
  EXPECT_NEAR(mesh->bounds().extents.y, 0.5f, 1e-5f);
  mesh->setVertices({{0, 0, 0}, {2, 0, 0}, {0, 4, 0}});  // bounds follow new vertices
  EXPECT_EQ(mesh->bounds().size(), glm::vec3(2, 4, 0));
}

TEST(MeshTest, BadTrianglesAreRefusedWithTheReason) {
  Mesh m("strip");
  m.setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  try {
    m.setTriangles({0, 1, 3});
    FAIL() << "an index past the vertices was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("index 3"), std::string::npos) << e.what();
  }
  EXPECT_THROW(m.setTriangles({0, 1}), std::invalid_argument);
  EXPECT_TRUE(m.triangles().empty());  // what was there stays
  m.setTriangles({0, 1, 2}, 2);
  EXPECT_EQ(m.subMeshCount(), 3);
  // Fewer vertices than the triangles need: the mesh reads as invalid and is never drawn.
  m.setVertices({{0, 0, 0}});
  EXPECT_FALSE(m.valid());
}

TEST(MeshTest, NormalsUVsAndOptimiseEditInPlace) {
  Mesh m;
  // A square in the floor, clockwise seen from above, plus an unused vertex.
  m.setVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {9, 9, 9}});
  m.setUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}});
  m.setTriangles({0, 1, 2, 0, 2, 3});
  m.recalculateNormals();
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(m.normals()[i].y, 1.0f, 1e-6f);
  const uint64_t before = m.version();
  for (glm::vec2& uv : m.editUVs()) uv.x += 0.5f;
  EXPECT_GT(m.version(), before);
  EXPECT_FLOAT_EQ(m.uvs()[2].x, 1.5f);
  m.optimize();
  EXPECT_EQ(m.vertexCount(), 4u);
  EXPECT_TRUE(m.valid());
  EXPECT_EQ(m.bounds().size(), glm::vec3(1, 0, 1));
}

TEST(TextureTest, RegionUpdatesClipAndGrowOneDirtyRectangle) {
  Texture t(8, 8, Texture::Format::R8);
  t.markUploaded();
  const uint8_t ink[4] = {1, 2, 3, 4};
  t.updateRegion(1, 1, 2, 2, ink);
  t.updateRegion(6, 5, 4, 1, ink);  // runs off the right edge: clipped
  EXPECT_FALSE(t.fullyDirty());
  EXPECT_EQ(t.dirty().x, 1);
  EXPECT_EQ(t.dirty().y, 1);
  EXPECT_EQ(t.dirty().w, 7);
  EXPECT_EQ(t.dirty().h, 5);
  EXPECT_EQ(t.pixels()[1 * 8 + 2], 2);
  EXPECT_EQ(t.pixels()[5 * 8 + 7], 2);
  EXPECT_THROW(t.setPixels(std::vector<uint8_t>(10)), std::invalid_argument);
  EXPECT_EQ(t.pixels()[1 * 8 + 2], 2);  // the refused write lost nothing
}

}  // namespace
}  // namespace plat
