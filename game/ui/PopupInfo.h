#pragma once

#include <functional>

#include "platform/scene/Template.h"

namespace bakery {

class PopupWindow;

// One window request waiting for its turn.
struct PopupInfo {
  plat::Template templ;
  bool mustSee = false;
  // Fills the window and shows it; what it needs (a step, a floor) rides typed in its captures.
  std::function<void(PopupWindow&)> initialize;  // may be empty
};

}  // namespace bakery
