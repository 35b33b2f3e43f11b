#include "game/ui/UIPill.h"

#include <cmath>
#include <numbers>

namespace bakery {

void UIPill::populateMesh(plat::VertexBuilder& vb, const plat::Rect& r) {
  initialize(vb, r);
  const int n = circleVeritices < 4 ? 2 : circleVeritices / 2;
  const float a = std::numbers::pi_v<float> / static_cast<float>(n);
  const auto arc = [&](glm::vec2 c, float radius, float from, float step) {
    for (int i = 0; i <= n; ++i) {
      const float t = from + step * static_cast<float>(i);
      addVertex(vb, {c.x + std::sin(t) * radius, c.y + std::cos(t) * radius});
    }
  };
  const float pi = std::numbers::pi_v<float>;
  if (sizex_ > sizey_) {
    const float radius = halfy_;
    arc({cx_ - halfx_ + halfy_, cy_}, radius, 0.0f, -a);
    arc({cx_ + halfx_ - halfy_, cy_}, radius, pi, -a);
  } else {
    const float radius = halfx_;
    arc({cx_, cy_ - halfy_ + halfx_}, radius, pi / 2, a);
    arc({cx_, cy_ + halfy_ - halfx_}, radius, 3 * pi / 2, a);
  }
  for (int i = 0; i < 2 * n; ++i) vb.addTriangle(0, i + 1, i + 2);
}

}  // namespace bakery
