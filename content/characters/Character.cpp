#include "content/characters/Character.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "content/characters/CharacterAnimations.h"
#include "platform/anim/Animator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

using plat::Color;
using plat::MeshBuilder;
using plat::Shapes;
using B = CharacterBone;
using Paint = Character::Paint;

// Rest positions of the bones, relative to their parents.
struct Rest {
  const char* name;
  B parent;
  glm::vec3 position;
};
constexpr float kHipHeight = 0.30f;
const Rest kRest[] = {
    {"Hips", B::Count, {0, kHipHeight, 0}}, {"Body", B::Hips, {0, 0.02f, 0}},
    {"Head", B::Body, {0, 0.34f, 0}},       {"ArmL", B::Body, {-0.165f, 0.25f, 0}},
    {"ArmR", B::Body, {0.165f, 0.25f, 0}},  {"HandL", B::ArmL, {0, -0.2f, 0}},
    {"HandR", B::ArmR, {0, -0.2f, 0}},      {"LegL", B::Hips, {-0.075f, 0.02f, 0}},
    {"LegR", B::Hips, {0.075f, 0.02f, 0}},
};

Color darker(const Color& c, float f) {
  return {c.r * f, c.g * f, c.b * f, c.a};
}

// The colours a look gives a body, by what they paint.
Color lookColour(const CharacterLook& look, Paint p) {
  switch (p) {
    case Paint::Shirt:
      return look.shirt;
    case Paint::Apron:
      return look.apron.value_or(look.shirt);
    case Paint::ApronDark:
      return darker(look.apron.value_or(look.shirt), 0.85f);
    case Paint::Skin:
      return look.skin;
    case Paint::SkinDark:
      return darker(look.skin, 0.93f);
    case Paint::Hair:
      return look.hair;
    case Paint::Trousers:
      return look.trousers;
    case Paint::Shoes:
      return look.shoes;
  }
  return look.shirt;
}

// A mark stands for a look's colour in a body's form: fully transparent, which no painted part
// is, with the colour's number in red.
Color mark(Paint p) {
  return {static_cast<float>(p) / 255.0f, 0.0f, 0.0f, 0.0f};
}

void part(MeshBuilder& b, B bone, const Color& color, const glm::vec3& at,
          const glm::vec3& scale = glm::vec3(1), const glm::vec3& euler = glm::vec3(0)) {
  b.setBone(static_cast<uint8_t>(bone));
  b.setColor(color);
  b.setTransform(at, euler, scale);
}

std::shared_ptr<plat::Mesh> toqueMesh(const Color& c) {
  MeshBuilder b;
  b.setColor(darker(c, 0.97f));
  b.setTransform({0, 0.05f, 0});
  Shapes::roundedCylinder(b, 0.16f, 0.12f, 0.03f, 14, 2);
  b.setColor(c);
  // A puffy top of overlapping balls.
  const glm::vec3 puffs[] = {{0, 0.22f, 0},
                             {0.1f, 0.19f, 0.04f},
                             {-0.1f, 0.19f, 0.04f},
                             {0.05f, 0.2f, -0.09f},
                             {-0.06f, 0.2f, -0.08f}};
  for (const auto& p : puffs) {
    b.setTransform(p);
    Shapes::sphere(b, 0.12f, 12, 8);
  }
  return b.build("toque");
}

std::shared_ptr<plat::Mesh> capMesh(const Color& c) {
  MeshBuilder b;
  b.setColor(c);
  b.setTransform({0, 0.02f, 0}, {0, 0, 0}, {1.0f, 0.55f, 1.0f});
  Shapes::sphere(b, 0.205f, 14, 8);
  b.setColor(darker(c, 0.85f));
  b.setTransform({0, 0.0f, 0.17f}, {0, 0, 0}, {1.0f, 1.0f, 0.7f});
  Shapes::roundedCylinder(b, 0.13f, 0.025f, 0.01f, 12, 1);
  return b.build("cap");
}

}  // namespace

std::shared_ptr<plat::Mesh> Character::bodyMesh(const CharacterLook& look) {
  // A floor's queue of customers arrives in one step, each with a body or two: building a body
  // costs a few hundred microseconds, painting a ready one a few. So a body's form is built once
  // for each width, hat and apron, with each colour of the look marked in its vertices, and
  // painted with a look's colours; looks repeat (customers take turns through a few shirts,
  // skins and hair), so the last few painted bodies are kept too. Bodies are only read once made.
  static constexpr size_t kKept = 48;
  static std::deque<std::pair<CharacterLook, std::shared_ptr<plat::Mesh>>> painted;
  static std::vector<std::pair<CharacterLook, std::shared_ptr<plat::Mesh>>> forms;
  for (const auto& [seen, mesh] : painted)
    if (seen == look) return mesh;
  // The look's form: only what shapes the body counts.
  CharacterLook form;
  form.bodyWidth = look.bodyWidth;
  form.hat = look.hat == CharacterLook::Hat::Toque ? look.hat : CharacterLook::Hat::None;
  if (look.apron) form.apron = Color::white();
  auto it =
      std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f.first == form; });
  if (it == forms.end()) {
    forms.emplace_back(form, buildBodyMesh(form, true));
    it = forms.end() - 1;
  }
  auto mesh = paint(*it->second, look);
  painted.emplace_front(look, mesh);
  if (painted.size() > kKept) painted.pop_back();
  return mesh;
}

std::shared_ptr<plat::Mesh> Character::paint(const plat::Mesh& form, const CharacterLook& look) {
  uint8_t bytes[kPaints][4];
  for (int p = 0; p < kPaints; ++p) lookColour(look, static_cast<Paint>(p)).toBytes(bytes[p]);
  std::vector<glm::u8vec4> colours = form.colors();
  for (glm::u8vec4& c : colours) {
    if (c.a != 0 || c.r >= kPaints) continue;
    const uint8_t* b = bytes[c.r];
    c = {b[0], b[1], b[2], b[3]};
  }
  auto mesh = std::make_shared<plat::Mesh>(form.name());
  mesh->setVertices(form.vertices());
  mesh->setNormals(form.normals());
  mesh->setUVs(form.uvs());
  mesh->setColors32(std::move(colours));
  mesh->setBoneIndices(form.boneIndices());
  mesh->setBindposes(form.bindposes());
  mesh->setSubMeshCount(form.subMeshCount());
  for (int i = 0; i < form.subMeshCount(); ++i) mesh->setTriangles(form.triangles(i), i);
  return mesh;
}

std::shared_ptr<plat::Mesh> Character::buildBodyMesh(const CharacterLook& look, bool marked) {
  MeshBuilder b;
  const float w = look.bodyWidth;
  // Marked: each colour of the look as its mark (see paint), the face's own colours as they are.
  const auto colour = [&](Paint p) { return marked ? mark(p) : lookColour(look, p); };
  // Torso: a soft rounded block in the shirt colour, wider at a fat customer's belly.
  part(b, B::Body, colour(Paint::Shirt), {0, 0.15f, 0});
  Shapes::roundedBox(b, {0.3f * w, 0.32f, 0.22f * w}, 0.1f, 3);
  if (look.apron) {
    part(b, B::Body, colour(Paint::Apron), {0, 0.12f, 0.11f * w + 0.005f});
    Shapes::roundedBox(b, {0.25f * w, 0.26f, 0.03f}, 0.012f, 1);
    part(b, B::Body, colour(Paint::ApronDark), {0, 0.22f, 0.115f * w + 0.02f});
    Shapes::roundedBox(b, {0.09f, 0.05f, 0.02f}, 0.008f, 1);
  }
  // Neck and head.
  part(b, B::Body, colour(Paint::Skin), {0, 0.31f, 0});
  Shapes::cylinder(b, 0.06f, 0.05f, 10);
  part(b, B::Head, colour(Paint::Skin), {0, 0.16f, 0}, {1.0f, 0.95f, 0.95f});
  Shapes::sphere(b, 0.2f, 16, 10);
  // Hair on the back and top, leaving the face.
  if (look.hat != CharacterLook::Hat::Toque) {
    part(b, B::Head, colour(Paint::Hair), {0, 0.2f, -0.035f}, {1.05f, 0.9f, 1.0f});
    Shapes::sphere(b, 0.2f, 14, 8);
  }
  // Face: round dark eyes with a glint, rosy cheeks, a small nose.
  for (float side : {-1.0f, 1.0f}) {
    part(b, B::Head, Color::fromRgbHex(0x2B211C), {side * 0.07f, 0.17f, 0.178f},
         {1.0f, 1.3f, 0.6f});
    Shapes::sphere(b, 0.028f, 8, 6);
    part(b, B::Head, Color::white(), {side * 0.07f + 0.008f, 0.183f, 0.193f});
    Shapes::sphere(b, 0.008f, 6, 4);
    part(b, B::Head, Color::fromRgbHex(0xF59A9A), {side * 0.115f, 0.11f, 0.15f},
         {1.0f, 0.6f, 0.4f});
    Shapes::sphere(b, 0.03f, 8, 6);
  }
  part(b, B::Head, colour(Paint::SkinDark), {0, 0.13f, 0.19f});
  Shapes::sphere(b, 0.025f, 8, 6);
  // Arms hang from the shoulders; hands in skin colour.
  for (B arm : {B::ArmL, B::ArmR}) {
    part(b, arm, colour(Paint::Shirt), {0, -0.08f, 0});
    Shapes::capsule(b, 0.05f, 0.2f, 10, 6);
  }
  for (B hand : {B::HandL, B::HandR}) {
    part(b, hand, colour(Paint::Skin), {0, -0.01f, 0});
    Shapes::sphere(b, 0.055f, 10, 6);
  }
  // Legs with round shoes pointing forward.
  for (B leg : {B::LegL, B::LegR}) {
    part(b, leg, colour(Paint::Trousers), {0, -0.1f, 0});
    Shapes::capsule(b, 0.06f, 0.24f, 10, 6);
    part(b, leg, colour(Paint::Shoes), {0, -0.27f, 0.03f});
    Shapes::roundedBox(b, {0.11f, 0.07f, 0.17f}, 0.035f, 2);
  }
  return b.build("character body");
}

plat::GameObject& Character::build(plat::Scene& scene, const CharacterLook& look,
                                   const std::string& name) {
  plat::GameObject& root = scene.createObject(name);
  std::vector<plat::Weak<plat::GameObject>> bones;
  plat::GameObject* made[static_cast<size_t>(B::Count)] = {};
  for (const Rest& r : kRest) {
    plat::Transform* parent = r.parent == B::Count
                                  ? &root.transform()
                                  : &made[static_cast<size_t>(r.parent)]->transform();
    plat::GameObject& bone = scene.createObject(r.name, parent);
    bone.transform().setLocalPosition(r.position);
    made[&r - kRest] = &bone;
    bones.emplace_back(&bone);
  }
  plat::GameObject& hat =
      scene.createObject("HatSlot", &made[static_cast<size_t>(B::Head)]->transform());
  hat.transform().setLocalPosition({0, 0.3f, -0.01f});
  plat::GameObject& tool =
      scene.createObject("ToolSlot", &made[static_cast<size_t>(B::HandR)]->transform());
  tool.transform().setLocalPosition({0, -0.04f, 0.03f});

  static const std::shared_ptr<plat::Material> skinMaterial =
      plat::Material::lit(Color::white(), "character");
  auto& body = root.addComponent<plat::SkinnedMeshRenderer>();
  body.setSharedMesh(bodyMesh(look));
  body.setSharedMaterial(skinMaterial);
  body.setBones(std::move(bones));
  body.setRootBone(&root);
  body.setLocalBounds(plat::Bounds({0, 0.5f, 0}, {1.0f, 1.3f, 1.0f}));

  if (look.hat != CharacterLook::Hat::None) {
    plat::GameObject& hatModel = scene.createObject("Hat", &hat.transform());
    hatModel.transform().setLocalPosition(
        look.hat == CharacterLook::Hat::Toque ? glm::vec3(0, -0.16f, 0) : glm::vec3(0, -0.14f, 0));
    hatModel.addComponent<plat::MeshRenderer>(
        look.hat == CharacterLook::Hat::Toque ? toqueMesh(look.hatColor) : capMesh(look.hatColor),
        skinMaterial);
  }
  root.addComponent<plat::BlobShadow>(0.32f);
  root.addComponent<plat::Animator>(characterController());
  return root;
}

plat::Template Character::makeTemplate(const CharacterLook& look, const std::string& name) {
  return plat::Template(
      name, [look, name](plat::Scene& s) -> plat::GameObject& { return build(s, look, name); });
}

}  // namespace content
