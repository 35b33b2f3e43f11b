#pragma once

#include "game/ui/UIShape.h"

namespace bakery {

// A rectangle with fully round ends: round left and right when wider than tall, else top and
// bottom (a square one is a circle).
class UIPill : public UIShape {
 protected:
  void populateMesh(plat::VertexBuilder& vb, const plat::Rect& r) override;
};

}  // namespace bakery
