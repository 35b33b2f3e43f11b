#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Color.h"

namespace plat {
class Mesh;
}

// What the generated meshes of every room are made with.
namespace content::mesh {

inline plat::Color hex(uint32_t rgb) {
  return plat::Color::fromRgbHex(rgb);
}

// The mesh `make` builds, built on the first call and shared after: each call site's lambda is
// its own type, so each has its own mesh.
template <class F>
std::shared_ptr<plat::Mesh> once(F make) {
  static const std::shared_ptr<plat::Mesh> mesh = make();
  return mesh;
}

}  // namespace content::mesh
