#pragma once

#include <cstdint>

#include <memory>
#include <string>

#include "content/characters/CharacterLook.h"
#include "platform/scene/Template.h"

namespace plat {
class GameObject;
class Mesh;
class Scene;
}  // namespace plat

namespace content {

// The generated character: a friendly low-poly figure about one unit tall, facing +z, its
// origin at its feet. Bones (objects under the root, posed by the animator): Hips > Body >
// Head > HatSlot, Body > ArmL/ArmR > HandL/HandR (> ToolSlot on the right hand), Hips >
// LegL/LegR. The root carries the Animator (see characterController()), the
// SkinnedMeshRenderer of the body (one draw call) and a BlobShadow.
class Character {
 public:
  static plat::GameObject& build(plat::Scene& scene, const CharacterLook& look,
                                 const std::string& name = "Character");
  static plat::Template makeTemplate(const CharacterLook& look, const std::string& name);
  // The body in bone space, vertex-coloured from the look (a fat body with bodyWidth > 1 uses
  // the same skeleton).
  static std::shared_ptr<plat::Mesh> bodyMesh(const CharacterLook& look);

  // What a look's colours paint on a body.
  enum class Paint : uint8_t { Shirt, Apron, ApronDark, Skin, SkinDark, Hair, Trousers, Shoes };
  static constexpr int kPaints = 8;

 private:
  static std::shared_ptr<plat::Mesh> buildBodyMesh(const CharacterLook& look, bool marked);
  static std::shared_ptr<plat::Mesh> paint(const plat::Mesh& form, const CharacterLook& look);
};

}  // namespace content
