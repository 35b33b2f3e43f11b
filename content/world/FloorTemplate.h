#pragma once

#include "platform/scene/Template.h"

namespace content {

struct WorldKit;

// A bakery floor: the slab in its profile's colours, the oven, pans, display, register and cash
// area, the plots of the workers' hut, the pet shop and the cookie monster with their tags, the
// floor's own tag and its bridge, and the edge triggers.
struct FloorTemplate {
  static plat::Template make(const WorldKit& kit);
};

}  // namespace content
