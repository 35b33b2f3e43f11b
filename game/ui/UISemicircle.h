#pragma once

#include "game/ui/UIShape.h"

namespace bakery {

// The upper half of a disc of radius half the height, around the element's pivot.
class UISemicircle : public UIShape {
 protected:
  void populateMesh(plat::VertexBuilder& vb, const plat::Rect& r) override;
};

}  // namespace bakery
