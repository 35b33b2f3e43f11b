#include "game/ui/UISemicircle.h"

#include <cmath>
#include <numbers>

namespace bakery {

void UISemicircle::populateMesh(plat::VertexBuilder& vb, const plat::Rect& r) {
  initialize(vb, r);
  const int n = circleVeritices < 4 ? 2 : circleVeritices / 2;
  const float pi = std::numbers::pi_v<float>;
  const float step = pi / static_cast<float>(n);
  for (int i = 0; i <= n; ++i) {
    const float t = 3 * pi / 2 + step * static_cast<float>(i);
    addVertex(vb, {std::sin(t) * halfy_, std::cos(t) * halfy_});
  }
  for (int k = 1; k < n; ++k) vb.addTriangle(0, k, k + 1);
}

}  // namespace bakery
