#include "game/ui/UIRoundRect.h"

#include <cmath>
#include <numbers>

namespace bakery {

void UIRoundRect::roundCorner(plat::VertexBuilder& vb, float cx, float cy, float ang, int steps,
                              float astep) {
  for (int i = 0; i <= steps; ++i) {
    const float t = ang + astep * static_cast<float>(i);
    addVertex(vb, {cx + std::sin(t) * cornerRadius, cy + std::cos(t) * cornerRadius});
  }
}

void UIRoundRect::populateMesh(plat::VertexBuilder& vb, const plat::Rect& r) {
  initialize(vb, r);
  const int n = circleVeritices < 8 ? 2 : circleVeritices / 4;
  const float pi = std::numbers::pi_v<float>;
  const float step = (pi / 2) / static_cast<float>(n);
  const float rad = cornerRadius;
  if (topLeft)
    roundCorner(vb, cx_ - halfx_ + rad, cy_ + halfy_ - rad, 3 * pi / 2, n, step);
  else
    addVertex(vb, {cx_ - halfx_, cy_ + halfy_});
  if (topRight)
    roundCorner(vb, cx_ + halfx_ - rad, cy_ + halfy_ - rad, 0.0f, n, step);
  else
    addVertex(vb, {cx_ + halfx_, cy_ + halfy_});
  if (bottomRight)
    roundCorner(vb, cx_ + halfx_ - rad, cy_ - halfy_ + rad, pi / 2, n, step);
  else
    addVertex(vb, {cx_ + halfx_, cy_ - halfy_});
  if (bottomLeft)
    roundCorner(vb, cx_ - halfx_ + rad, cy_ - halfy_ + rad, pi, n, step);
  else
    addVertex(vb, {cx_ - halfx_, cy_ - halfy_});
  for (int k = 2; k < vb.vertexCount(); ++k) vb.addTriangle(0, k - 1, k);
}

}  // namespace bakery
