#pragma once

#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace bakery {

// The look of a floor's office and the present it gives.
class OfficeProfileSO : public plat::Object {
 public:
  std::string name;
  plat::Template giftTemplate;
};

}  // namespace bakery
