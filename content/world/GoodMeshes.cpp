#include "content/world/GoodMeshes.h"

#include <cmath>

#include "game/world/OvenProductSO.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Shapes.h"

namespace content {
namespace {

using plat::Color;
using plat::MeshBuilder;
using plat::Shapes;

Color shade(const Color& c, float k) {
  return {c.r * k, c.g * k, c.b * k, c.a};
}

void cookie(MeshBuilder& b, const Color& dough, const Color& chips) {
  b.setColor(dough);
  b.setTransform({0, 0.025f, 0});
  Shapes::roundedCylinder(b, 0.16f, 0.05f, 0.02f, 14, 2);
  b.setColor(chips);
  const float spots[][2] = {
      {0.06f, 0.03f}, {-0.07f, 0.05f}, {0.0f, -0.08f}, {-0.04f, -0.02f}, {0.09f, -0.06f}};
  for (const auto& s : spots) {
    b.setTransform({s[0], 0.028f, s[1]});
    Shapes::sphere(b, 0.022f, 6, 4);
  }
}

void croissant(MeshBuilder& b, const Color& c, const Color& dark) {
  // A crescent of swelling lobes.
  for (int i = 0; i < 5; ++i) {
    const float t = static_cast<float>(i - 2) / 2.0f;
    const float a = t * 1.1f;
    const float r = 0.055f + 0.03f * (1.0f - std::fabs(t));
    b.setColor(i % 2 ? dark : c);
    b.setTransform({std::sin(a) * 0.12f, 0.045f, std::cos(a) * 0.12f - 0.09f}, {0, a * 57.3f, 0},
                   {1.0f, 0.8f, 1.25f});
    Shapes::sphere(b, r, 10, 6);
  }
}

void ring(MeshBuilder& b, const Color& dough, const Color& top, bool glazed) {
  b.setColor(dough);
  b.setTransform({0, 0.045f, 0}, {0, 0, 0}, {1, 0.85f, 1});
  Shapes::torus(b, 0.1f, 0.055f, 18, 8);
  if (!glazed) return;
  b.setColor(top);
  b.setTransform({0, 0.07f, 0}, {0, 0, 0}, {1, 0.45f, 1});
  Shapes::torus(b, 0.1f, 0.05f, 18, 8);
}

void cupcake(MeshBuilder& b, const Color& cup, const Color& frosting, bool muffin) {
  b.setColor(muffin ? cup : shade(cup, 1.0f));
  b.setTransform({0, 0.07f, 0});
  Shapes::lathe(b,
                {{0.0f, -0.07f, {0, -1}},
                 {0.09f, -0.07f, {0, -1}},
                 {0.09f, -0.07f, {1, 0}},
                 {0.12f, 0.05f, {1, 0}}},
                12);
  b.setColor(frosting);
  b.setTransform({0, 0.14f, 0}, {0, 0, 0}, {1, 0.75f, 1});
  Shapes::sphere(b, muffin ? 0.135f : 0.12f, 12, 8);
  if (!muffin) {
    b.setTransform({0, 0.22f, 0});
    Shapes::cone(b, 0.07f, 0.09f, 10);
    b.setColor(Color::fromRgbHex(0xE0314B));
    b.setTransform({0, 0.28f, 0});
    Shapes::sphere(b, 0.025f, 8, 5);
  }
}

void pretzel(MeshBuilder& b, const Color& dough, const Color& salt) {
  b.setColor(dough);
  for (int side : {-1, 1}) {
    b.setTransform({side * 0.065f, 0.03f, 0.02f}, {90, 0, 0}, {1, 1, 0.7f});
    Shapes::torus(b, 0.065f, 0.026f, 14, 6);
  }
  b.setTransform({0, 0.03f, -0.06f}, {90, 0, 0}, {1.6f, 1, 0.7f});
  Shapes::torus(b, 0.055f, 0.024f, 14, 6);
  b.setColor(salt);
  const float grains[][2] = {{0.09f, 0.05f}, {-0.08f, 0.06f}, {0.02f, -0.1f}, {-0.11f, -0.01f}};
  for (const auto& g : grains) {
    b.setTransform({g[0], 0.058f, g[1]});
    Shapes::box(b, {0.018f, 0.012f, 0.018f});
  }
}

void layerCake(MeshBuilder& b, const Color& cake, const Color& layer) {
  for (int i = 0; i < 3; ++i) {
    b.setColor(i % 2 ? layer : cake);
    b.setTransform({0, 0.045f + i * 0.07f, 0});
    Shapes::roundedCylinder(b, 0.15f, 0.07f, 0.015f, 16, 2);
  }
  b.setColor(Color::fromRgbHex(0xE0314B));
  b.setTransform({0, 0.27f, 0});
  Shapes::sphere(b, 0.03f, 8, 5);
}

}  // namespace

std::shared_ptr<plat::Mesh> GoodMeshes::build(const bakery::OvenProductSO& p) {
  MeshBuilder b;
  const std::string& id = p.id;
  if (id == "cookie")
    cookie(b, p.color, p.accentColor);
  else if (id == "croissant")
    croissant(b, p.color, p.accentColor);
  else if (id == "donut")
    ring(b, p.color, p.accentColor, true);
  else if (id == "bagel")
    ring(b, p.color, p.accentColor, false);
  else if (id == "cupcake")
    cupcake(b, p.color, p.accentColor, false);
  else if (id == "muffin")
    cupcake(b, p.color, p.accentColor, true);
  else if (id == "pretzel")
    pretzel(b, p.color, p.accentColor);
  else if (id == "layerCake")
    layerCake(b, p.color, p.accentColor);
  else {
    b.setColor(p.color);
    b.setTransform({0, 0.08f, 0}, {0, 0, 0}, {1, 0.6f, 1});
    Shapes::sphere(b, 0.15f, 12, 8);
  }
  return b.build(id);
}

}  // namespace content
