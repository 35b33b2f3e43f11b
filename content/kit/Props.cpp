/*
 * Generates the bakery's props as meshes from simple shapes, and one tiling water texture. A prop
 * is made by setting the builder's colour and transform and then adding a shape; a colour stays in
 * force until the next one is set, so the order of calls matters. Apart from the floor tiles,
 * which depend on their arguments, results are built once and shared, so changing a returned mesh
 * or texture changes it for all its users. Fronts face negative z.
 */
#include "content/kit/Props.h"

#include <cmath>

#include "content/kit/MeshParts.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Shapes.h"
#include "platform/render/Texture.h"

namespace content {
namespace {

using mesh::hex;
using mesh::once;
using plat::Color;
using plat::MeshBuilder;
using plat::Shapes;

// `at` is the middle of the cookie, and the chips' offsets are fractions of `r`: with 0.16 the
// first sits at (0.048, 0.032). The thickness stays 0.06 whatever the radius. The builder is left
// with the chip colour and the last chip's transform.
void cookie(MeshBuilder& b, const glm::vec3& at, float r) {
  b.setColor(hex(0xC98B4B));
  b.setTransform(at);
  Shapes::roundedCylinder(b, r, 0.06f, 0.025f, 12, 2);
  b.setColor(hex(0x5A3520));
  const glm::vec2 chips[] = {{0.3f, 0.2f}, {-0.35f, 0.1f}, {0.0f, -0.4f}, {-0.1f, 0.45f}};
  for (const auto& c : chips) {
    b.setTransform(at + glm::vec3(c.x * r, 0.03f, c.y * r), glm::vec3(0), {1, 0.6f, 1});
    Shapes::sphere(b, r * 0.16f, 6, 4);
  }
}

}  // namespace

// Builds a new mesh on each call, so callers should keep the result. A count of zero adds no
// tiles.
std::shared_ptr<plat::Mesh> Props::floorTiles(int tx, int tz, const Color& a, const Color& c) {
  MeshBuilder b;
  for (int z = 0; z < tz; ++z)
    for (int x = 0; x < tx; ++x) {
      // The tile at (0, 0) has an even sum and so takes `c`, not `a`.
      b.setColor((x + z) % 2 ? a : c);
      // Centres the floor on the origin: four tiles lie at -1.5, -0.5, 0.5 and 1.5, three at -1, 0
      // and 1.
      b.setTransform({x - (tx - 1) * 0.5f, 0, z - (tz - 1) * 0.5f});
      // Tiles are one unit apart but 0.96 wide, which leaves a joint of 0.04 between them.
      Shapes::plane(b, 0.96f, 0.96f);
    }
  return b.build("floor tiles");
}

std::shared_ptr<plat::Mesh> Props::oven() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xC8553D));
    b.setTransform({0, 0.65f, 0});
    Shapes::roundedBox(b, {1.5f, 1.3f, 1.1f}, 0.16f, 3);
    // Brick lines across the front.
    b.setColor(hex(0xB04A35));
    for (int row = 0; row < 3; ++row) {
      // The body's front is at z = -0.55 and the lines reach -0.561. Flush with it, they would
      // flicker against the bricks.
      b.setTransform({0, 0.3f + row * 0.38f, -0.556f});
      Shapes::box(b, {1.3f, 0.03f, 0.01f});
    }
    b.setColor(hex(0x3D3B40));
    b.setTransform({0, 0.62f, -0.57f});
    Shapes::roundedBox(b, {1.0f, 0.62f, 0.08f}, 0.05f, 2);
    b.setColor(hex(0xFF9A1F));
    // Door, glow and bright core end at z = -0.61, -0.625 and -0.627. Keep that order when moving
    // one of them, or the layer behind hides it.
    b.setTransform({0, 0.66f, -0.615f});
    Shapes::roundedBox(b, {0.78f, 0.36f, 0.02f}, 0.05f, 2);
    b.setColor(hex(0xFFD15C));
    b.setTransform({0, 0.62f, -0.622f});
    Shapes::roundedBox(b, {0.5f, 0.14f, 0.01f}, 0.04f, 1);
    b.setColor(hex(0x8C8A90));
    // The quarter turn about z lays the upright capsule along x as the door's handle.
    b.setTransform({0, 0.98f, -0.64f}, {0, 0, 90});
    Shapes::capsule(b, 0.04f, 0.7f, 8, 4);
    b.setColor(hex(0x3D3B40));
    b.setTransform({0.42f, 1.55f, 0.15f});
    Shapes::roundedCylinder(b, 0.15f, 0.5f, 0.04f, 12, 2);
    b.setColor(hex(0xE8E2D8));
    b.setTransform({0, 1.32f, 0});
    Shapes::roundedBox(b, {1.58f, 0.06f, 1.18f}, 0.03f, 1);
    return b.build("oven");
  });
}

std::shared_ptr<plat::Mesh> Props::panWithCookies() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0x9EA3AB));
    b.setTransform({0, 0.03f, 0});
    Shapes::roundedBox(b, {1.4f, 0.06f, 1.1f}, 0.03f, 2);
    b.setColor(hex(0xB9BEC6));
    b.setTransform({0, 0.065f, 0});
    Shapes::roundedBox(b, {1.3f, 0.02f, 1.0f}, 0.01f, 1);
    // Three columns 0.42 apart and two rows 0.48 apart. The cookies' undersides are at 0.07,
    // slightly sunk into the tray's surface at 0.075, so no gap shows.
    for (int x = 0; x < 3; ++x)
      for (int z = 0; z < 2; ++z) cookie(b, {-0.42f + x * 0.42f, 0.1f, -0.24f + z * 0.48f}, 0.16f);
    return b.build("pan");
  });
}

std::shared_ptr<plat::Mesh> Props::counter() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xF7EDE2));
    b.setTransform({0, 0.4f, 0});
    Shapes::roundedBox(b, {2.4f, 0.8f, 0.9f}, 0.12f, 3);
    b.setColor(hex(0xE9A1B7));
    // Reaches z = -0.465, just in front of the counter's face at -0.45.
    b.setTransform({0, 0.55f, -0.455f});
    Shapes::roundedBox(b, {2.2f, 0.12f, 0.02f}, 0.01f, 1);
    b.setColor(hex(0xD98FA6));
    b.setTransform({0, 0.82f, 0});
    Shapes::roundedBox(b, {2.5f, 0.05f, 0.98f}, 0.02f, 1);
    return b.build("counter");
  });
}

std::shared_ptr<plat::Mesh> Props::counterGlass() {
  return once([] {
    MeshBuilder b;
    b.setColor(Color(0.85f, 0.95f, 1.0f, 1.0f));
    // Uses the counter's origin: the underside is at 0.85, right above the worktop's surface at
    // 0.845, so both meshes can share one position.
    b.setTransform({0, 1.1f, 0.05f});
    Shapes::roundedBox(b, {2.3f, 0.5f, 0.7f}, 0.08f, 2);
    return b.build("counter glass");
  });
}

std::shared_ptr<plat::Mesh> Props::donut() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xF2C08A));
    b.setTransform({0, 0.06f, 0});
    Shapes::torus(b, 0.1f, 0.06f, 16, 8);
    b.setColor(hex(0xE9A1B7));
    b.setTransform({0, 0.085f, 0}, glm::vec3(0), {1.0f, 0.6f, 1.0f});
    Shapes::torus(b, 0.1f, 0.055f, 16, 8);
    b.setColor(hex(0xFFFFFF));
    for (int i = 0; i < 5; ++i) {
      // 1.26 radians is about a fifth of a turn, which spreads the five sprinkles evenly. The
      // factor 57.3 turns radians into the degrees that setTransform takes.
      const float a = i * 1.26f;
      b.setTransform({std::sin(a) * 0.1f, 0.125f, std::cos(a) * 0.1f}, {0, a * 57.3f, 0});
      Shapes::box(b, {0.03f, 0.01f, 0.01f});
    }
    return b.build("donut");
  });
}

std::shared_ptr<plat::Mesh> Props::cupcake() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0x8E5A3C));
    // Turned upside down, so that the cup narrows toward the bottom.
    b.setTransform({0, 0.07f, 0}, {180, 0, 0});
    Shapes::cone(b, 0.12f, 0.3f, 12);
    b.setColor(hex(0xF4B6C2));
    // The two layers of icing and the cherry span 0.08 to 0.26, 0.187 to 0.313 and 0.285 to 0.355.
    // They overlap, which hides the joins.
    b.setTransform({0, 0.17f, 0}, glm::vec3(0), {1, 0.75f, 1});
    Shapes::sphere(b, 0.12f, 12, 8);
    b.setTransform({0, 0.25f, 0}, glm::vec3(0), {1, 0.9f, 1});
    Shapes::sphere(b, 0.07f, 10, 6);
    b.setColor(hex(0xE0323C));
    b.setTransform({0, 0.32f, 0});
    Shapes::sphere(b, 0.035f, 8, 6);
    return b.build("cupcake");
  });
}

std::shared_ptr<plat::Mesh> Props::croissant() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xE3A857));
    for (int i = -2; i <= 2; ++i) {
      // Five flattened balls along an arc, symmetric about the middle one. For i = 2 the angle is
      // 0.9 radians, about 52 degrees, and the scale 0.64, so the ends taper.
      const float a = i * 0.45f;
      const float s = 1.0f - std::abs(i) * 0.18f;
      b.setTransform({std::sin(a) * 0.14f, 0.06f, std::cos(a) * 0.14f - 0.1f}, {0, a * 57.3f, 0},
                     {s, s * 0.85f, s * 0.8f});
      Shapes::sphere(b, 0.075f, 10, 6);
    }
    return b.build("croissant");
  });
}

std::shared_ptr<plat::Mesh> Props::cashPile() {
  return once([] {
    MeshBuilder b;
    for (int layer = 0; layer < 3; ++layer)
      for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 2; ++z) {
          // The top layer keeps just two bundles, at opposite corners, for ten in all.
          if (layer == 2 && (x + z) % 2) continue;
          const glm::vec3 at(-0.2f + x * 0.4f, 0.06f + layer * 0.11f, -0.13f + z * 0.26f);
          b.setColor(hex(0x5FBF6A));
          // A fixed pattern of small turns between -4 and 4 degrees, the same on every run: x, z
          // and layer all 1 give 15 % 9 - 4 = 2. The band below repeats the formula and must match
          // it, or it would sit askew on its bundle.
          b.setTransform(at, {0, (x * 7 + z * 5 + layer * 3) % 9 - 4.0f, 0});
          Shapes::roundedBox(b, {0.36f, 0.1f, 0.22f}, 0.02f, 1);
          b.setColor(hex(0x3E9A4B));
          b.setTransform(at + glm::vec3(0, 0, 0), {0, (x * 7 + z * 5 + layer * 3) % 9 - 4.0f, 0});
          // 0.004 higher and deeper than the bundle, so the band shows 0.002 proud of its faces.
          Shapes::box(b, {0.1f, 0.104f, 0.224f});
        }
    return b.build("cash pile");
  });
}

std::shared_ptr<plat::Mesh> Props::coin() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xFFC83D));
    b.setTransform({0, 0.025f, 0});
    Shapes::roundedCylinder(b, 0.11f, 0.05f, 0.015f, 14, 1);
    b.setColor(hex(0xFFE08A));
    // Lies 0.001 above the coin's upper face to keep the two from flickering. The underside has no
    // such disc.
    b.setTransform({0, 0.051f, 0});
    Shapes::disc(b, 0.06f, 12);
    return b.build("coin");
  });
}

std::shared_ptr<plat::Mesh> Props::plant() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xD9774B));
    b.setTransform({0, 0.18f, 0});
    Shapes::roundedCylinder(b, 0.2f, 0.36f, 0.04f, 12, 2);
    b.setColor(hex(0x5DB86A));
    // The leaves begin at 0.27, inside the pot that ends at 0.36, so they seem to grow out of it.
    b.setTransform({0, 0.55f, 0});
    Shapes::sphere(b, 0.28f, 10, 7);
    b.setColor(hex(0x4FA65C));
    b.setTransform({0.15f, 0.72f, 0.05f});
    Shapes::sphere(b, 0.18f, 10, 6);
    b.setTransform({-0.12f, 0.75f, -0.08f});
    Shapes::sphere(b, 0.16f, 10, 6);
    return b.build("plant");
  });
}

std::shared_ptr<plat::Mesh> Props::stool() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xC28B5A));
    b.setTransform({0, 0.3f, 0});
    Shapes::roundedCylinder(b, 0.2f, 0.07f, 0.03f, 14, 2);
    b.setColor(hex(0x8C5E3C));
    b.setTransform({0, 0.13f, 0});
    Shapes::cylinder(b, 0.05f, 0.26f, 8);
    b.setTransform({0, 0.02f, 0});
    Shapes::roundedCylinder(b, 0.15f, 0.04f, 0.015f, 12, 1);
    return b.build("stool");
  });
}

std::shared_ptr<plat::Mesh> Props::table() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xE9C89B));
    b.setTransform({0, 0.55f, 0});
    Shapes::roundedCylinder(b, 0.45f, 0.06f, 0.025f, 18, 2);
    b.setColor(hex(0x8C5E3C));
    // The leg spans 0.01 to 0.53 and so runs into both the foot and the top, whose underside is at
    // 0.52.
    b.setTransform({0, 0.27f, 0});
    Shapes::cylinder(b, 0.06f, 0.52f, 8);
    b.setTransform({0, 0.02f, 0});
    Shapes::roundedCylinder(b, 0.25f, 0.04f, 0.015f, 12, 1);
    return b.build("table");
  });
}

std::shared_ptr<plat::Mesh> Props::crate() {
  return once([] {
    MeshBuilder b;
    b.setColor(hex(0xD9A066));
    b.setTransform({0, 0.25f, 0});
    Shapes::roundedBox(b, {0.5f, 0.5f, 0.5f}, 0.05f, 2);
    b.setColor(hex(0xB57E48));
    // One box per band passes right through the crate and stands out 0.01 on all four sides. The
    // heights lie 0.13 below and above the crate's middle.
    for (float y : {0.12f, 0.38f}) {
      b.setTransform({0, y, 0});
      Shapes::box(b, {0.52f, 0.05f, 0.52f});
    }
    return b.build("crate");
  });
}

std::shared_ptr<plat::Texture> Props::seaCrests() {
  static const std::shared_ptr<plat::Texture> tex = [] {
    // The wave's factors belong to this size: 64 * 0.196 is close to two full turns across and 64
    // * 0.392 to four down, so the repeated texture meets itself almost without a seam. Change
    // them together.
    constexpr int kSize = 64;
    auto t = std::make_shared<plat::Texture>(kSize, kSize);
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Soft wavy bands of lighter water.
        const float wave = std::sin((y + 3.0f * std::sin(x * 0.196f)) * 0.196f * 2.0f);
        // Negative values are cut off first, since an even power would turn troughs into crests.
        // The eighth power narrows the bands: 0.9 gives 0.43, but 0.5 only 0.004.
        const float crest = std::pow(std::max(wave, 0.0f), 8.0f);
        const float v = 0.9f + 0.1f * crest;
        uint8_t* p = &px[(y * kSize + x) * 4];
        p[0] = static_cast<uint8_t>(255 * v);
        p[1] = static_cast<uint8_t>(255 * v);
        p[2] = static_cast<uint8_t>(255 * v);
        p[3] = 255;
        // Crests above 0.3, where the wave exceeds about 0.86, jump to full white, giving the
        // bands a crisp core. The water between them stays at 229.
        if (crest > 0.3f) p[0] = p[1] = p[2] = 255;
      }
    t->setPixels(std::move(px));
    t->setWrap(plat::Texture::Wrap::Repeat);
    return t;
  }();
  return tex;
}

}  // namespace content
