#include "game/ui/UIShape.h"

#include "platform/text/Color32.h"

namespace bakery {

void UIShape::setCorners(const plat::Color& topLeft, const plat::Color& topRight,
                         const plat::Color& bottomLeft, const plat::Color& bottomRight) {
  topLeftColor = topLeft;
  topRightColor = topRight;
  bottomLeftColor = bottomLeft;
  bottomRightColor = bottomRight;
  setVerticesDirty();
}

void UIShape::setVerticalGradient(const plat::Color& top, const plat::Color& bottom) {
  setCorners(top, top, bottom, bottom);
}

void UIShape::initialize(plat::VertexBuilder& vb, const plat::Rect& r) {
  vb.clear();
  x1_ = r.min.x;
  y1_ = r.min.y;
  x2_ = r.max.x;
  y2_ = r.max.y;
  dx_ = x2_ - x1_;
  dy_ = y2_ - y1_;
  sizex_ = r.width();
  sizey_ = r.height();
  cx_ = r.center().x;
  cy_ = r.center().y;
  halfx_ = sizex_ * 0.5f;
  halfy_ = sizey_ * 0.5f;
}

int UIShape::addVertex(plat::VertexBuilder& vb, glm::vec2 pos) const {
  // A rectangle of no width or height has no gradient across it: take its middle, never 0 / 0.
  const float u = dx_ > 0.0f ? 1.0f - (x2_ - pos.x) / dx_ : 0.5f;
  const float v = dy_ > 0.0f ? (y2_ - pos.y) / dy_ : 0.5f;
  const plat::Color top = plat::Color::lerp(topLeftColor, topRightColor, u);
  const plat::Color bottom = plat::Color::lerp(bottomLeftColor, bottomRightColor, u);
  const plat::Color c = plat::Color::lerp(top, bottom, v) * color();
  return vb.addVertex({pos.x, pos.y, 0.0f}, plat::Color32::fromFloat(c.vec()));
}

}  // namespace bakery
