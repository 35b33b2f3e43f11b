#pragma once

#include <string>

#include "platform/scene/Template.h"

namespace bakery {

// One step a floor climbs to as its completed pans reach `level`.
struct ProgressStep {
  int level = 0;
  std::string sprite;
  std::string infoText;
  std::string windowSubtitle;
  std::string windowDescrip;
  plat::Template infoTemplate;  // shown on the floor sign while this step is next
  bool notify = true;           // open the unlocked-step window when reached
};

}  // namespace bakery
