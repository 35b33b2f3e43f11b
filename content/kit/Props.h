#pragma once

#include <memory>

#include "platform/base/Color.h"

namespace plat {
class Mesh;
class Texture;
}  // namespace plat

namespace content {

// The generated props of the bakery, each one vertex-coloured mesh (one draw call, and
// instanced when repeated). Built once and shared.
struct Props {
  static std::shared_ptr<plat::Mesh> floorTiles(int tilesX, int tilesZ, const plat::Color& a,
                                                const plat::Color& b);
  static std::shared_ptr<plat::Mesh> oven();
  static std::shared_ptr<plat::Mesh> panWithCookies();
  static std::shared_ptr<plat::Mesh> counter();
  static std::shared_ptr<plat::Mesh> counterGlass();
  static std::shared_ptr<plat::Mesh> donut();
  static std::shared_ptr<plat::Mesh> cupcake();
  static std::shared_ptr<plat::Mesh> croissant();
  static std::shared_ptr<plat::Mesh> cashPile();
  static std::shared_ptr<plat::Mesh> coin();
  static std::shared_ptr<plat::Mesh> plant();
  static std::shared_ptr<plat::Mesh> stool();
  static std::shared_ptr<plat::Mesh> table();
  static std::shared_ptr<plat::Mesh> crate();
  static std::shared_ptr<plat::Texture> seaCrests();
};

}  // namespace content
