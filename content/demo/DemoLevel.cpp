#include "content/demo/DemoLevel.h"

#include <string>

#include "content/characters/Character.h"
#include "content/demo/DemoCameraFollow.h"
#include "content/demo/DemoTextureScroll.h"
#include "content/demo/DemoWalker.h"
#include "content/kit/MeshParts.h"
#include "content/kit/Props.h"
#include "platform/anim/Animator.h"
#include "platform/base/Rotations.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

using mesh::hex;
using plat::Color;
using plat::GameObject;
using plat::Material;
using plat::MeshRenderer;

// One lit white material for every vertex-coloured prop, so repeats batch together.
const std::shared_ptr<Material>& propMaterial() {
  static const std::shared_ptr<Material> m = Material::lit(Color::white(), "prop");
  return m;
}

GameObject& prop(plat::Scene& s, const char* name, std::shared_ptr<plat::Mesh> mesh,
                 const glm::vec3& at, float yaw = 0.0f, float shadow = 0.0f) {
  GameObject& o = s.createObject(name);
  o.transform().setPosition(at);
  o.transform().setEulerAngles({0, yaw, 0});
  o.addComponent<MeshRenderer>(std::move(mesh), propMaterial());
  if (shadow > 0.0f) o.addComponent<plat::BlobShadow>(shadow);
  return o;
}

void floor(plat::Scene& s, const glm::vec3& centre, const glm::vec2& size, uint32_t surface,
           uint32_t side) {
  plat::MeshBuilder b;
  plat::Shapes::bevelledSlab(b, {size.x, 0.7f, size.y}, 0.12f, 0.45f);
  GameObject& slab = s.createObject("Floor");
  slab.transform().setPosition(centre + glm::vec3(0, -0.35f, 0));
  auto& r = slab.addComponent<MeshRenderer>(b.build("floor slab"), nullptr);
  const Color sideColor = hex(side);
  r.setSharedMaterials(
      {Material::lit(hex(surface), "floor top"), Material::lit(sideColor, "floor side"),
       Material::lit({sideColor.r * 0.85f, sideColor.g * 0.82f, sideColor.b * 0.8f, 1},
                     "floor lower side")});
  const Color a = hex(surface);
  const Color c{a.r * 0.965f, a.g * 0.95f, a.b * 0.93f, 1};
  prop(s, "Tiles",
       Props::floorTiles(static_cast<int>(size.x) - 1, static_cast<int>(size.y) - 1, a, c),
       centre + glm::vec3(0, 0.003f, 0));
}

GameObject& character(plat::Scene& s, const CharacterLook& look, const char* name,
                      const glm::vec3& at, float yaw) {
  GameObject& c = Character::build(s, look, name);
  c.transform().setPosition(at);
  c.transform().setEulerAngles({0, yaw, 0});
  return c;
}

}  // namespace

void buildDemoLevel(plat::Scene& s, const DemoOptions& options) {
  // The sea far below, its crests drifting.
  {
    plat::MeshBuilder b;
    plat::Shapes::plane(b, 160.0f, 160.0f);
    GameObject& sea = s.createObject("Sea");
    sea.transform().setPosition({0, -1.6f, 0});
    auto mat = Material::lit(hex(0x5BC0DE), "sea");
    mat->setMainTexture(Props::seaCrests());
    mat->setMainTextureScale({28.0f, 28.0f});
    // After the floors, which hide most of it.
    mat->setRenderQueue(2100);
    sea.addComponent<MeshRenderer>(b.build("sea"), mat);
    sea.addComponent<DemoTextureScroll>(glm::vec2(0.004f, 0.01f));
  }
  floor(s, {0, 0, 2.0f}, {7.0f, 15.0f}, 0xF6E7C8, 0xD9B98C);
  floor(s, {9.0f, 0, 2.0f}, {7.0f, 15.0f}, 0xCFEBD9, 0x9CCBB0);
  {
    plat::MeshBuilder b;
    b.setColor(hex(0xD9A066));
    for (int i = 0; i < 5; ++i) {
      b.setTransform({-0.6f + i * 0.3f, -0.06f, 0});
      plat::Shapes::roundedBox(b, {0.27f, 0.12f, 1.5f}, 0.03f, 1);
    }
    prop(s, "Bridge", b.build("bridge"), {4.5f, 0, 1.0f});
  }

  // The bakery corner: ovens with pans, the counter of goods, the cash pile.
  prop(s, "Oven", Props::oven(), {-1.2f, 0, 5.0f});
  prop(s, "Oven", Props::oven(), {1.5f, 0, 5.6f});
  {
    GameObject& smoke = s.createObject("OvenSmoke");
    smoke.transform().setPosition({-0.78f, 1.82f, 5.15f});
    plat::ParticleSettings ps;
    ps.looping = true;
    ps.playOnEnable = true;
    ps.duration = 2.0f;
    ps.rate = 5.0f;
    ps.lifetimeMin = 1.4f;
    ps.lifetimeMax = 1.9f;
    ps.speedMin = 0.5f;
    ps.speedMax = 0.8f;
    ps.sizeMin = 0.2f;
    ps.sizeMax = 0.3f;
    ps.sizeEnd = 2.2f;
    ps.coneAngle = 12.0f;
    ps.gravity = {0.05f, 0.1f, 0.05f};
    ps.colorMin = ps.colorMax = Color(1, 1, 1, 0.75f);
    ps.colorOverLife = {{0, Color(1, 1, 1, 0)}, {0.15f, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    auto& p = smoke.addComponent<plat::ParticleSystem>(ps);
    p.setSeed(7);
    for (int i = 0; i < 40; ++i) p.simulate(0.05f);  // already smoking
  }
  prop(s, "Pan", Props::panWithCookies(), {-0.9f, 0.0f, 3.3f}, 0, 0.8f);
  prop(s, "Pan", Props::panWithCookies(), {-0.9f, 0.085f, 3.3f});
  prop(s, "Counter", Props::counter(), {1.25f, 0, 2.2f}, 0, 1.3f);
  {
    GameObject& glass = s.createObject("CounterGlass");
    glass.transform().setPosition({1.25f, 0, 2.2f});
    auto m = Material::lit(Color(0.8f, 0.93f, 1.0f, 0.28f), "glass");
    m->setBlend(Material::Blend::Alpha);
    glass.addComponent<MeshRenderer>(Props::counterGlass(), m);
  }
  for (int i = 0; i < 3; ++i) {
    prop(s, "Donut", Props::donut(), {0.45f + i * 0.3f, 0.85f, 2.05f}, i * 40.0f);
    prop(s, "Cupcake", Props::cupcake(), {1.45f + i * 0.3f, 0.85f, 2.05f});
    prop(s, "Croissant", Props::croissant(), {0.6f + i * 0.55f, 0.85f, 2.4f}, 20.0f + i * 30.0f);
  }
  prop(s, "CashPile", Props::cashPile(), {-1.6f, 0, 0.7f}, 10.0f, 0.55f);
  prop(s, "CashPile", Props::cashPile(), {-1.6f, 0.33f, 0.7f}, -8.0f);
  for (int i = 0; i < 6; ++i)
    prop(s, "Coin", Props::coin(),
         {-1.2f + (i % 3) * 0.22f, 0.0f + (i / 3) * 0.052f, -0.1f + (i % 2) * 0.1f}, i * 17.0f,
         i < 3 ? 0.16f : 0.0f);
  {
    GameObject& sparkle = s.createObject("CashSparkle");
    sparkle.transform().setPosition({-1.6f, 0.8f, 0.7f});
    plat::ParticleSettings ps;
    ps.looping = true;
    ps.playOnEnable = true;
    ps.rate = 6.0f;
    ps.shape = plat::ParticleSettings::Shape::Sphere;
    ps.radius = 0.4f;
    ps.speedMin = 0.1f;
    ps.speedMax = 0.4f;
    ps.gravity = {0, 0.3f, 0};
    ps.sizeMin = 0.06f;
    ps.sizeMax = 0.12f;
    ps.lifetimeMin = 0.6f;
    ps.lifetimeMax = 1.0f;
    ps.colorMin = hex(0xFFC83D);
    ps.colorMax = hex(0xFFF3C4);
    ps.colorOverLife = {{0, Color(1, 1, 1, 0)}, {0.3f, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    auto mat = Material::unlitTransparent(Color::white(), "sparkle");
    mat->setBlend(Material::Blend::Additive);
    mat->setMainTexture(plat::Texture::softDisc(32, 0.05f));
    auto& p = sparkle.addComponent<plat::ParticleSystem>(ps, mat);
    p.setSeed(3);
    for (int i = 0; i < 20; ++i) p.simulate(0.05f);
  }
  prop(s, "Table", Props::table(), {-1.0f, 0, -2.1f}, 0, 0.5f);
  prop(s, "Stool", Props::stool(), {-1.75f, 0, -2.1f}, 0, 0.22f);
  prop(s, "Stool", Props::stool(), {-1.0f, 0, -2.85f}, 0, 0.22f);
  for (const glm::vec3 at :
       {glm::vec3(-3.0f, 0, -4.8f), glm::vec3(3.0f, 0, -4.8f), glm::vec3(-3.0f, 0, 8.8f),
        glm::vec3(3.0f, 0, 8.8f), glm::vec3(2.3f, 0, -0.2f), glm::vec3(-2.3f, 0, -3.7f),
        glm::vec3(2.2f, 0, -3.9f)})
    prop(s, "Plant", Props::plant(), at, at.x * 20.0f, 0.35f);
  prop(s, "Crate", Props::crate(), {-2.2f, 0, 2.0f}, 8.0f, 0.4f);
  prop(s, "Crate", Props::crate(), {-2.2f, 0.5f, 2.0f}, -5.0f);

  // People.
  GameObject& baker = character(s, CharacterLook::baker(), "Baker", {0, 0, -1.0f}, 0);
  baker.addComponent<DemoWalker>(
      std::vector<glm::vec3>{{0, 0, -1.0f}, {0.2f, 0, 1.0f}, {-0.9f, 0, 2.2f}, {-1.0f, 0, -0.6f}},
      1.4f, 0.3f);
  const Color mint = hex(0x9CCBB0);
  int made = 1;
  if (made++ < options.characters) {
    GameObject& w =
        character(s, CharacterLook::worker(hex(0xE2A57E), 1), "Worker", {-1.95f, 0, 3.3f}, 90.0f);
    w.getComponent<plat::Animator>()->setBool("Dig", true);
  }
  if (made++ < options.characters) {
    GameObject& c = character(s, CharacterLook::customer(0), "Customer", {0.9f, 0, 1.25f}, 0);
    (void)c;
  }
  if (made++ < options.characters) {
    GameObject& c = character(s, CharacterLook::customer(1), "Customer", {2.0f, 0, -0.4f}, 0);
    c.addComponent<DemoWalker>(
        std::vector<glm::vec3>{
            {2.0f, 0, -0.4f}, {2.0f, 0, 1.1f}, {1.7f, 0, 1.1f}, {1.9f, 0, -1.6f}},
        1.0f, 1.2f);
  }
  if (made++ < options.characters) {
    GameObject& c =
        character(s, CharacterLook::customer(2), "Customer", {-1.75f, 0.33f, -2.1f}, 90.0f);
    c.getComponent<plat::Animator>()->play("Sitting");
  }
  if (made++ < options.characters) {
    GameObject& c = character(s, CharacterLook::customer(3), "Customer", {1.1f, 0, -2.3f}, -25.0f);
    c.getComponent<plat::Animator>()->setTrigger("Dance");
  }
  if (made++ < options.characters) {
    CharacterLook fat = CharacterLook::customer(4);
    fat.bodyWidth = 1.3f;
    GameObject& c = character(s, fat, "Customer", {0.1f, 0, -3.2f}, 10.0f);
    c.getComponent<plat::Animator>()->setTrigger("Cheer");
  }
  for (int i = 0; made++ < options.characters; ++i) {
    const float x = 7.5f + (i % 3) * 1.2f, z = -1.0f + (i / 3) * 1.5f;
    GameObject& c = character(s, CharacterLook::worker(mint, i + 5), "Worker", {x, 0, z}, 0);
    c.addComponent<DemoWalker>(
        std::vector<glm::vec3>{{x, 0, z}, {x, 0, z + 3}, {x - 1.5f, 0, z + 3}, {x - 1.5f, 0, z}},
        1.2f, 0.1f);
  }

  // Fill with goods and crates up to the asked number of mesh renderers.
  int renderers = 0;
  for (const auto& o : s.objects())
    if (o->getComponent<MeshRenderer>()) ++renderers;
  const std::shared_ptr<plat::Mesh> fillers[] = {Props::crate(), Props::donut(), Props::cupcake(),
                                                 Props::coin(), Props::croissant()};
  for (int i = 0; renderers < options.objects; ++i, ++renderers) {
    const int col = i % 12, row = i / 12;
    const float x = -3.0f + (col % 6) * 1.1f + (col >= 6 ? 9.0f : 0.0f);
    const float z = -4.5f + row * 0.6f;
    prop(s, "Filler", fillers[i % 5], {x, 0, z}, i * 23.0f);
  }

  // The camera rig behind and above the baker.
  plat::CameraRig rig = plat::CameraRig::create(s);
  rig.root->addComponent<DemoCameraFollow>(&baker);
}

void registerDemoLevel(plat::Scene& scene) {
  scene.registerLevel("Demo", [](plat::Scene& s) { buildDemoLevel(s); });
}

}  // namespace content
