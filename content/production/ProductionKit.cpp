/*
 * Sets up the shapes, materials and object templates that ovens share, and gives products their
 * templates. The constructor prepares the gem, confetti and imprint; good() makes a template for
 * one product, and fill() hands these out across a product list. The templates hold pointers into
 * the kit, so it has to outlive them and stay at one address, which the deleted copy operations
 * ensure.
 */
#include "content/production/ProductionKit.h"

#include "content/production/ProductionMeshes.h"
#include "content/world/GoodMeshes.h"
#include "game/core/Constants.h"
#include "game/production/Collectible.h"
#include "game/production/Cookie.h"
#include "game/production/GemConfetii.h"
#include "game/production/Imprint.h"
#include "game/world/OvenProductSO.h"
#include "game/world/ProductListSO.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

using plat::Color;
using plat::GameObject;
using plat::Scene;

// Vertex colours are turned off so that one colour covers the whole mesh; otherwise a gold or raw
// good would still show its own colours.
std::shared_ptr<plat::Material> flat(const Color& c, const char* name) {
  auto m = plat::Material::lit(c, name);
  m->setVertexColors(false);
  return m;
}

// A short sparkle: gold goods glitter, gems burst into confetti.
plat::ParticleSettings sparkle(const Color& a, const Color& b, int burst, bool loop) {
  // `loop` picks one of two effects: a slow glitter around a sphere that drifts upward, or a fast
  // cone that falls back down. Looping at 4 a second with lives of 0.4 to 0.7 seconds keeps about
  // two or three sparks alive.
  plat::ParticleSettings p;
  p.duration = loop ? 0.8f : 0.5f;
  p.looping = loop;
  p.rate = loop ? 4.0f : 0.0f;
  // Without looping the rate is 0, so this burst is the sole source of particles.
  if (burst > 0) p.bursts.push_back({0.0f, burst});
  p.lifetimeMin = loop ? 0.4f : 0.5f;
  p.lifetimeMax = loop ? 0.7f : 0.9f;
  p.speedMin = loop ? 0.1f : 1.5f;
  p.speedMax = loop ? 0.3f : 3.0f;
  p.sizeMin = loop ? 0.05f : 0.06f;
  p.sizeMax = loop ? 0.09f : 0.11f;
  p.colorMin = a;
  p.colorMax = b;
  p.shape = loop ? plat::ParticleSettings::Shape::Sphere : plat::ParticleSettings::Shape::Cone;
  p.radius = loop ? 0.15f : 0.05f;
  p.coneAngle = 40.0f;
  p.gravity = loop ? glm::vec3(0, 0.3f, 0) : glm::vec3(0, -6.0f, 0);
  p.sizeEnd = 0.2f;
  return p;
}

}  // namespace

ProductionKit::ProductionKit() {
  // A pan of 2 by 3 goods, 1.4 by 1.1, delivered in front of the oven's mouth.
  panShape.leftBorder = panShape.rightBorder = 0.7f;
  // Borders are half sizes: 0.7 and 0.55 match the 1.4 by 1.1 pan mesh and the colliders in
  // OvenBuilder, so change them together.
  panShape.frontBorder = panShape.backBorder = 0.55f;
  panShape.cornerRadius = 0.06f;
  panShape.thickness = 0.06f;
  panShape.extraTickness = 0.0f;
  panShape.rows = 2;
  panShape.columns = 3;
  // A pan centred 1.5 out has its back edge at 0.95, clear of the oven's front at about 0.6.
  panShape.deliverDistance = 1.5f;

  goodMaterial = plat::Material::lit(Color::white(), "good");
  goldMaterial = flat(Color::fromRgbHex(0xFFC83D), "gold good");
  bakeMaterial = flat(Color::fromRgbHex(0xF3E3C3), "raw dough");

  // A pointer to a member of this kit, kept by every gem made from the template.
  bakery::CollectibleTypeSO* gemType = &gemPolicy;
  gem = plat::Template("gem", [gemType](Scene& s) -> GameObject& {
    GameObject& o = s.createObject("gem");
    o.setLayer(bakery::Constants::layerCollectable);
    o.addComponent<plat::MeshRenderer>(ProductionMeshes::gem(),
                                       plat::Material::lit(Color::white(), "gem"));
    auto& body = o.addComponent<plat::Rigidbody>(0.2f);
    // A gem can only rise and fall: it neither slides sideways nor tips over.
    body.setConstraints(plat::Freeze::kPositionXZAndRotation);
    o.addComponent<plat::SphereCollider>(0.13f, glm::vec3(0, 0.08f, 0));
    auto& c = o.addComponent<bakery::Collectible>();
    c.gem = true;
    c.type = gemType;
    c.collectScale = 0.9f;
    return o;
  });
  confetti = plat::Template("confetti", [](Scene& s) -> GameObject& {
    GameObject& o = s.createObject("confetti");
    auto& p = o.addComponent<plat::ParticleSystem>(
        sparkle(Color::fromRgbHex(0x39D5FF), Color::fromRgbHex(0xFF5FD2), 24, false));
    auto& c = o.addComponent<bakery::GemConfetii>();
    c.particles.reset(&p);
    // Pieces from the burst live 0.9 seconds at most, so 1 second covers them all.
    c.lifeTime = 1.0f;
    return o;
  });
  imprint = plat::Template("imprint", [](Scene& s) -> GameObject& {
    GameObject& o = s.createObject("imprint");
    auto m = plat::Material::unlitTransparent(Color(0.25f, 0.15f, 0.08f, 0.28f), "imprint");
    o.addComponent<plat::MeshRenderer>(ProductionMeshes::imprint(), m);
    o.addComponent<bakery::Imprint>();
    return o;
  });
}

// The mesh is built once here and shared by all goods of the product. The kit's materials and
// messages are read when a good is created, so a message pool set after fill() still reaches goods
// made later.
plat::Template ProductionKit::good(const bakery::OvenProductSO& product) {
  auto mesh = GoodMeshes::build(product);
  ProductionKit* kit = this;
  return plat::Template(product.id, [mesh, kit](Scene& s) -> GameObject& {
    GameObject& o = s.createObject("good");
    o.setLayer(bakery::Constants::layerCollectable);
    // Mesh and glitter sit on this child, while the body, collider and Cookie stay on the parent.
    GameObject& look = s.createObject("look", &o.transform());
    auto& r = look.addComponent<plat::MeshRenderer>(mesh, kit->goodMaterial);
    auto& glitter = look.addComponent<plat::ParticleSystem>(
        sparkle(Color::white(), Color::fromRgbHex(0xFFE9A0), 0, true));
    // Unlike the gem, a good has no frozen axes, so it can roll and tumble.
    o.addComponent<plat::Rigidbody>(0.2f);
    o.addComponent<plat::SphereCollider>(0.16f, glm::vec3(0, 0.08f, 0));
    auto& c = o.addComponent<bakery::Cookie>();
    c.renderer.reset(&r);
    c.type = &kit->goodsPolicy;
    c.goldMaterial = kit->goldMaterial;
    c.bakeMaterial = kit->bakeMaterial;
    c.goldParticles.reset(&glitter);
    c.messagePoolA = kit->messages;
    c.collectScale = 0.95f;
    c.dropScale = 1.0f;
    c.spawnYAngle = 20.0f;
    return o;
  });
}

// Empty entries are skipped and valid templates kept, so a product may bring its own, and a
// repeated call only fills what is still missing.
void ProductionKit::fill(bakery::ProductListSO& products) {
  for (auto& p : products.list) {
    if (!p) continue;
    if (!p->productTemplate.valid()) p->productTemplate = good(*p);
    if (!p->imprintTemplate.valid()) p->imprintTemplate = imprint;
  }
}

}  // namespace content
