#pragma once

#include <string>

#include "platform/base/Color.h"
#include "platform/scene/Object.h"

namespace bakery {

// The colours of a floor; floor n wears profile n mod (number of profiles).
class WorldTileProfileSO : public plat::Object {
 public:
  std::string name;
  plat::Color surfaceColor;
  plat::Color sideColor;
  plat::Color collectibleColor;
  plat::Color progressBar;
  plat::Color ornamentalItems;
  plat::Color evenItems;
  plat::Color oddItems;
};

}  // namespace bakery
