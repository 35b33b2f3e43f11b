#pragma once

#include <memory>
#include <string>

namespace plat {
class Mesh;
}

namespace bakery {
class OvenProductSO;
}

namespace content {

// The low-poly model of each good, about 0.32 across, coloured per vertex from the product's
// colours. Unknown ids get a plain bun.
struct GoodMeshes {
  static std::shared_ptr<plat::Mesh> build(const bakery::OvenProductSO& product);
};

}  // namespace content
