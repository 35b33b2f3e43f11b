#pragma once

#include "game/ui/UIShape.h"

namespace bakery {

// A rectangle whose chosen corners are rounded with one radius (canvas units). A radius above
// half the shorter side makes the arcs overlap.
class UIRoundRect : public UIShape {
 public:
  bool topLeft = true;
  bool topRight = true;
  bool bottomLeft = true;
  bool bottomRight = true;
  float cornerRadius = 50.0f;

 protected:
  void populateMesh(plat::VertexBuilder& vb, const plat::Rect& r) override;

 private:
  void roundCorner(plat::VertexBuilder& vb, float cx, float cy, float ang, int steps, float astep);
};

}  // namespace bakery
