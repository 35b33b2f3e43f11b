#pragma once

#include <any>
#include <functional>

#include "platform/scene/Template.h"

namespace bakery {

class PopupWindow;

// One window request waiting for its turn.
struct PopupInfo {
  plat::Template templ;
  bool mustSee = false;
  std::function<void(PopupWindow&)> initialize;  // may be empty
  std::any param;                                // may be empty
};

}  // namespace bakery
