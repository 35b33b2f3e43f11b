#pragma once

#include <glm/glm.hpp>

#include "platform/base/Color.h"
#include "platform/ui/Graphic.h"

namespace bakery {

// A canvas graphic drawn as a generated mesh, coloured per vertex by a four-corner gradient
// times the graphic's tint. Change the corner colours through setCorners (or mark it dirty).
class UIShape : public plat::Graphic {
 public:
  plat::Color topLeftColor = plat::Color::white();
  plat::Color topRightColor = plat::Color::white();
  plat::Color bottomLeftColor = plat::Color::white();
  plat::Color bottomRightColor = plat::Color::white();
  int circleVeritices = 64;

  void setCorners(const plat::Color& topLeft, const plat::Color& topRight,
                  const plat::Color& bottomLeft, const plat::Color& bottomRight);
  // One colour top, one bottom.
  void setVerticalGradient(const plat::Color& top, const plat::Color& bottom);

 protected:
  void initialize(plat::VertexBuilder& vb, const plat::Rect& r);
  int addVertex(plat::VertexBuilder& vb, glm::vec2 pos) const;

  float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  float dx_ = 0, dy_ = 0, sizex_ = 0, sizey_ = 0;
  float halfx_ = 0, halfy_ = 0;
  float cx_ = 0, cy_ = 0;
};

}  // namespace bakery
