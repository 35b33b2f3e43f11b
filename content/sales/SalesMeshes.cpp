#include "content/sales/SalesMeshes.h"

#include <cmath>

#include "platform/base/Color.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Shapes.h"

namespace content {

using plat::Color;
using plat::MeshBuilder;
using plat::Shapes;

std::shared_ptr<plat::Mesh> SalesMeshes::counter() {
  MeshBuilder b;
  // A cream counter with a wooden top and a pink skirt, long along z.
  b.setColor(Color::fromRgbHex(0xF3E3C3));
  b.setTransform({0, 0.35f, 0});
  Shapes::roundedBox(b, {0.9f, 0.7f, 1.6f}, 0.06f, 2);
  b.setColor(Color::fromRgbHex(0xE9A1B7));
  b.setTransform({0, 0.12f, 0});
  Shapes::roundedBox(b, {0.94f, 0.16f, 1.64f}, 0.04f, 1);
  b.setColor(Color::fromRgbHex(0xB07A4F));
  b.setTransform({0, 0.73f, 0});
  Shapes::roundedBox(b, {1.0f, 0.06f, 1.7f}, 0.03f, 1);
  return b.build("display counter");
}

std::shared_ptr<plat::Mesh> SalesMeshes::jars(int rows, int columns, float spacing) {
  MeshBuilder b;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const float x = -static_cast<float>(c) * spacing;
      const float z = -static_cast<float>(rows - 1 - r) * spacing;
      // A shallow glass dish per jar: a pale rim and a base the goods stand on.
      b.setColor(Color::fromRgbHex(0xDDEFF5));
      b.setTransform({x, 0.01f, z});
      Shapes::roundedCylinder(b, spacing * 0.46f, 0.02f, 0.008f, 18, 1);
      b.setColor(Color::fromRgbHex(0xBFE1EC));
      b.setTransform({x, 0.04f, z});
      Shapes::torus(b, spacing * 0.44f, 0.018f, 18, 6);
    }
  return b.build("display jars");
}

std::shared_ptr<plat::Mesh> SalesMeshes::cashRegister() {
  MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xC8553D));
  b.setTransform({0, 0.4f, 0});
  Shapes::roundedBox(b, {0.7f, 0.8f, 0.5f}, 0.06f, 2);
  b.setColor(Color::fromRgbHex(0x3D3B40));
  b.setTransform({0.05f, 0.92f, 0}, {-20, 0, 0});
  Shapes::roundedBox(b, {0.4f, 0.22f, 0.3f}, 0.04f, 1);
  b.setColor(Color::fromRgbHex(0x5FBF6A));
  b.setTransform({0.05f, 0.99f, -0.09f}, {-20, 0, 0});
  Shapes::box(b, {0.3f, 0.1f, 0.02f});
  b.setColor(Color::fromRgbHex(0xFFD15C));
  b.setTransform({0, 0.82f, -0.2f});
  Shapes::roundedBox(b, {0.5f, 0.06f, 0.16f}, 0.02f, 1);
  return b.build("register");
}

std::shared_ptr<plat::Mesh> SalesMeshes::panel(float width, float depth) {
  MeshBuilder b;
  b.setColor(Color::white());
  b.setTransform({0, 0.012f, 0});
  Shapes::roundedBox(b, {width, 0.024f, depth}, 0.01f, 1);
  return b.build("panel");
}

std::shared_ptr<plat::Mesh> SalesMeshes::cashMat(float width, float depth) {
  MeshBuilder b;
  b.setColor(Color::fromRgbHex(0x4FA85A));
  b.setTransform({0, 0.01f, 0});
  Shapes::roundedBox(b, {width, 0.02f, depth}, 0.01f, 1);
  b.setColor(Color::fromRgbHex(0x5FBF6A));
  b.setTransform({0, 0.021f, 0});
  Shapes::roundedBox(b, {width - 0.15f, 0.004f, depth - 0.15f}, 0.002f, 1);
  return b.build("cash mat");
}

std::shared_ptr<plat::Mesh> SalesMeshes::bills() {
  MeshBuilder b;
  b.setColor(Color::fromRgbHex(0x6CC36B));
  Shapes::roundedBox(b, {0.32f, 0.06f, 0.2f}, 0.01f, 1);
  b.setColor(Color::fromRgbHex(0xE8F5D8));
  b.setTransform({0, 0.0f, 0});
  Shapes::box(b, {0.08f, 0.062f, 0.204f});
  return b.build("bills");
}

std::shared_ptr<plat::Mesh> SalesMeshes::goldBar() {
  MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xFFC93C));
  Shapes::roundedBox(b, {0.3f, 0.07f, 0.16f}, 0.02f, 1);
  return b.build("gold bar");
}

std::shared_ptr<plat::Mesh> SalesMeshes::crown() {
  MeshBuilder b;
  b.setColor(Color::fromRgbHex(0xFFC93C));
  Shapes::cylinder(b, 0.13f, 0.08f, 12);
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 1.2566f;
    b.setTransform({std::sin(a) * 0.1f, 0.09f, std::cos(a) * 0.1f});
    Shapes::cone(b, 0.035f, 0.1f, 5);
  }
  return b.build("crown");
}

std::shared_ptr<plat::Mesh> SalesMeshes::bubble() {
  MeshBuilder b;
  b.setColor(Color::white());
  Shapes::roundedBox(b, {0.5f, 0.3f, 0.04f}, 0.1f, 3);
  b.setTransform({-0.1f, -0.17f, 0}, {0, 0, 45});
  Shapes::box(b, {0.08f, 0.08f, 0.04f});
  return b.build("speech bubble");
}

std::shared_ptr<plat::Mesh> SalesMeshes::bar(float width) {
  MeshBuilder b;
  b.setColor(Color::white());
  Shapes::box(b, {width, 0.07f, 0.02f});
  return b.build("bar");
}

}  // namespace content
