#include "content/production/ProductionMeshes.h"

#include <cmath>

#include "content/kit/MeshParts.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Shapes.h"

namespace content {
namespace {

using mesh::hex;
using mesh::once;
using plat::Color;
using plat::MeshBuilder;
using plat::Shapes;

}  // namespace

std::shared_ptr<plat::Mesh> ProductionMeshes::ovenBody() {
  return once([] {
    MeshBuilder b;
    // Brick body around the baking chamber; its mouth faces -z, where the pans come out.
    b.setColor(hex(0xC8553D));
    b.setTransform({0, 0.85f, 0.15f});
    Shapes::roundedBox(b, {1.9f, 1.7f, 1.5f}, 0.2f, 3);
    b.setColor(hex(0xB04A35));
    for (int row = 0; row < 4; ++row) {
      b.setTransform({0, 0.95f + row * 0.22f, -0.605f});
      Shapes::box(b, {1.7f, 0.03f, 0.01f});
    }
    // The dark steel mouth.
    b.setColor(hex(0x3D3B40));
    b.setTransform({0, 0.45f, -0.6f});
    Shapes::roundedBox(b, {1.6f, 0.5f, 0.06f}, 0.05f, 2);
    b.setColor(hex(0x1E1C21));
    b.setTransform({0, 0.43f, -0.62f});
    Shapes::box(b, {1.5f, 0.36f, 0.02f});
    // The warm glow inside.
    b.setColor(hex(0xFF9A1F));
    b.setTransform({0, 0.3f, -0.63f});
    Shapes::box(b, {1.4f, 0.08f, 0.01f});
    // The knob panel and the chimney.
    b.setColor(hex(0x3D3B40));
    b.setTransform({0, 1.35f, -0.61f});
    Shapes::roundedBox(b, {1.2f, 0.36f, 0.04f}, 0.04f, 2);
    b.setTransform({0.55f, 1.95f, 0.4f});
    Shapes::roundedCylinder(b, 0.16f, 0.5f, 0.04f, 12, 2);
    // A cream top.
    b.setColor(hex(0xE8E2D8));
    b.setTransform({0, 1.72f, 0.15f});
    Shapes::roundedBox(b, {1.98f, 0.08f, 1.58f}, 0.04f, 1);
    return b.build("oven");
  });
}

std::shared_ptr<plat::Mesh> ProductionMeshes::knob() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xE8E2D8));
    b.setTransform({0, 0, -0.03f}, {90, 0, 0});
    Shapes::roundedCylinder(b, 0.085f, 0.06f, 0.02f, 12, 2);
    // The pointer shows how far it was turned.
    b.setColor(hex(0x3D3B40));
    b.setTransform({0, 0.045f, -0.065f});
    Shapes::box(b, {0.025f, 0.07f, 0.01f});
    return b.build("knob");
  });
}

std::shared_ptr<plat::Mesh> ProductionMeshes::light() {
  return once([] {
    MeshBuilder b;
    b.setTransform({0, 0, 0}, glm::vec3(0), {1, 1, 0.6f});
    Shapes::sphere(b, 0.07f, 10, 6);
    return b.build("oven light");
  });
}

std::shared_ptr<plat::Mesh> ProductionMeshes::flame() {
  return once([] {
    MeshBuilder b;
    // A drop of fire: a round belly and a pointed tip.
    b.setTransform({0, 0.09f, 0});
    Shapes::sphere(b, 0.09f, 12, 8);
    b.setTransform({0, 0.2f, 0});
    Shapes::cone(b, 0.075f, 0.2f, 12);
    return b.build("flame");
  });
}

std::shared_ptr<plat::Mesh> ProductionMeshes::bell() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0x4CC36B));
    b.setTransform({0, 0.0f, 0}, {90, 0, 0});
    Shapes::roundedCylinder(b, 0.2f, 0.05f, 0.02f, 16, 2);
    // A white tick: the pan is done.
    b.setColor(hex(0xFFFFFF));
    b.setTransform({-0.05f, -0.02f, -0.03f}, {0, 0, 45});
    Shapes::box(b, {0.035f, 0.12f, 0.02f});
    b.setTransform({0.04f, 0.02f, -0.03f}, {0, 0, -40});
    Shapes::box(b, {0.035f, 0.2f, 0.02f});
    return b.build("done");
  });
}

std::shared_ptr<plat::Mesh> ProductionMeshes::pan() {
  return once([] {
    MeshBuilder b;
    // White, so the floor's pan colour tints it; the rim a little darker.
    b.setColor(hex(0xDADADA));
    b.setTransform({0, -0.03f, 0});
    Shapes::roundedBox(b, {1.4f, 0.06f, 1.1f}, 0.03f, 2);
    b.setColor(hex(0xFFFFFF));
    b.setTransform({0, 0.002f, 0});
    Shapes::roundedBox(b, {1.28f, 0.01f, 0.98f}, 0.005f, 1);
    b.setColor(hex(0xBDBDBD));
    for (int side = -1; side <= 1; side += 2) {
      b.setTransform({0, 0.02f, side * 0.53f});
      Shapes::roundedBox(b, {1.4f, 0.05f, 0.05f}, 0.02f, 1);
      b.setTransform({side * 0.68f, 0.02f, 0});
      Shapes::roundedBox(b, {0.05f, 0.05f, 1.1f}, 0.02f, 1);
    }
    return b.build("pan");
  });
}

std::shared_ptr<plat::Mesh> ProductionMeshes::imprint() {
  return once([] {
    MeshBuilder b;
    b.setColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    b.setTransform({0, 0.006f, 0});
    Shapes::disc(b, 0.15f, 18);
    return b.build("imprint");
  });
}

std::shared_ptr<plat::Mesh> ProductionMeshes::gem() {
  return once([] {
    MeshBuilder b;
    // A cut stone: a low crown over a deep pavilion.
    b.setColor(hex(0x39D5FF));
    b.setTransform({0, 0.12f, 0});
    Shapes::cone(b, 0.13f, 0.08f, 6);
    b.setColor(hex(0x1FB4E0));
    b.setTransform({0, 0.04f, 0}, {180, 0, 0});
    Shapes::cone(b, 0.13f, 0.16f, 6);
    b.setColor(hex(0xBFF2FF));
    b.setTransform({0, 0.165f, 0});
    Shapes::cylinder(b, 0.07f, 0.01f, 6);
    return b.build("gem");
  });
}

std::shared_ptr<plat::Mesh> ProductionMeshes::basket() {
  return once([] {
    MeshBuilder b;
    // A small wicker tray the tower stands on, held out in the baker's hands.
    b.setColor(hex(0xC9965B));
    b.setTransform({0, -0.03f, 0});
    Shapes::roundedCylinder(b, 0.24f, 0.05f, 0.02f, 16, 2);
    b.setColor(hex(0xA87A45));
    b.setTransform({0, -0.005f, 0});
    Shapes::torus(b, 0.23f, 0.025f, 16, 6);
    return b.build("basket");
  });
}

}  // namespace content
