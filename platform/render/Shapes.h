#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshBuilder.h"

namespace plat {

// One point of a profile turned about the y axis: radius, height and the outward normal in the
// (radius, height) plane. Repeat a point with another normal for a hard edge.
struct LathePoint {
  float radius = 0.0f;
  float y = 0.0f;
  glm::vec2 normal{1.0f, 0.0f};
};

// The generated shapes every object is built from, centred on the builder's current origin
// (y up). Low segment counts keep the toy-like low-poly look.
class Shapes {
 public:
  static void box(MeshBuilder& b, const glm::vec3& size);
  // A box whose edges and corners are rounded by `radius` (clamped to half the smallest side).
  static void roundedBox(MeshBuilder& b, const glm::vec3& size, float radius, int segments = 3);
  static void cylinder(MeshBuilder& b, float radius, float height, int segments = 16);
  // A cylinder whose rim edges are rounded by `bevel`.
  static void roundedCylinder(MeshBuilder& b, float radius, float height, float bevel,
                              int segments = 16, int bevelSegments = 3);
  // Base at -height/2, tip at +height/2.
  static void cone(MeshBuilder& b, float radius, float height, int segments = 16);
  static void sphere(MeshBuilder& b, float radius, int segments = 16, int rings = 10);
  // Height end to end, the hemispheres included.
  static void capsule(MeshBuilder& b, float radius, float height, int segments = 12, int rings = 8);
  static void torus(MeshBuilder& b, float majorRadius, float minorRadius, int segments = 20,
                    int sides = 10);
  // A flat rectangle facing up, width along x, depth along z, split into cells.
  static void plane(MeshBuilder& b, float width, float depth, int cellsX = 1, int cellsZ = 1);
  // A flat disc facing up.
  static void disc(MeshBuilder& b, float radius, int segments = 20);
  // A slab with chamfered top edges in three sub-meshes: 0 the top, 1 the chamfer and upper
  // sides, 2 the lower sides and the bottom (`lowerFraction` of the height).
  static void bevelledSlab(MeshBuilder& b, const glm::vec3& size, float bevel,
                           float lowerFraction = 0.5f);
  // A profile turned about y.
  static void lathe(MeshBuilder& b, const std::vector<LathePoint>& profile, int segments);

  // Single-shape meshes.
  static std::shared_ptr<Mesh> boxMesh(const glm::vec3& size);
  static std::shared_ptr<Mesh> sphereMesh(float radius, int segments = 16, int rings = 10);
  static std::shared_ptr<Mesh> quadMesh(float width, float height);  // facing -z, for billboards
};

}  // namespace plat
