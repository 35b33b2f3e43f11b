#pragma once

#include <memory>

namespace plat {
class Mesh;
}

namespace content {

// The generated meshes of the shop: counter with jars, register, cash mat, bills and gold bar.
struct SalesMeshes {
  static std::shared_ptr<plat::Mesh> counter();
  static std::shared_ptr<plat::Mesh> jars(int rows, int columns, float spacing);
  static std::shared_ptr<plat::Mesh> cashRegister();
  static std::shared_ptr<plat::Mesh> panel(float width, float depth);
  static std::shared_ptr<plat::Mesh> cashMat(float width, float depth);
  static std::shared_ptr<plat::Mesh> bills();
  static std::shared_ptr<plat::Mesh> goldBar();
  static std::shared_ptr<plat::Mesh> crown();
  static std::shared_ptr<plat::Mesh> bubble();
  static std::shared_ptr<plat::Mesh> bar(float width);
};

}  // namespace content
