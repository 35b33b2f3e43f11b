#pragma once

#include <memory>

namespace plat {
class Mesh;
}

namespace content {

// The generated meshes of baking and carrying, each one vertex-coloured mesh built once.
struct ProductionMeshes {
  static std::shared_ptr<plat::Mesh> ovenBody();
  static std::shared_ptr<plat::Mesh> knob();
  static std::shared_ptr<plat::Mesh> light();
  static std::shared_ptr<plat::Mesh> flame();
  static std::shared_ptr<plat::Mesh> bell();
  static std::shared_ptr<plat::Mesh> pan();
  static std::shared_ptr<plat::Mesh> imprint();
  static std::shared_ptr<plat::Mesh> gem();
  static std::shared_ptr<plat::Mesh> basket();
};

}  // namespace content
