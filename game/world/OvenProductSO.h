#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/base/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace bakery {

// One product a floor can bake.
class OvenProductSO : public plat::Object {
 public:
  std::string id;                // the catalogue's key, e.g. "croissant"
  float diameter = 0.4f;         // spacing of goods in a pan
  float displayDiameter = 0.4f;  // spacing on a display
  float height = 0.2f;           // one layer on a display
  std::string productName;
  std::string productNamePlural;
  std::string tileNameFormat;  // the floor's name while it bakes this, {0} = floor number
  plat::Color color;           // the good's main colour
  plat::Color accentColor;     // glaze, frosting, chips, salt
  // How the good is posed in the selection window.
  glm::vec3 uiRotation{0.0f};
  glm::vec3 uiOffsetNextSelection{0.0f};
  plat::Template productTemplate;
  plat::Template imprintTemplate;
  plat::Template infoTemplate;
};

}  // namespace bakery
