#pragma once

#include <cstdint>
#include <vector>

#include "game/signals/GameAction.h"
#include "game/ui/DebugTool.h"

namespace plat {
class GameObject;
}

namespace content {

class HudKit;

// The developers' page: the small "DEV" button that opens it, the dimmed page with its window,
// title and close button, the line of the alternative progress, and a grid of buttons, two a
// row; the debug tool on the page's object drives them.
struct DebugPage {
  struct Entry {
    const char* caption;
    bakery::GameAction<> action;
    uint32_t color;
    bool wired;  // unwired buttons are greyed and do nothing
  };

  // Builds the page under `obj` (a full-size node, asleep while its buttons are bound: the
  // caller wakes it) and adds the tool; `links` gives the tool's status and signals, the
  // page fills in its own objects.
  static bakery::DebugTool& build(HudKit& kit, plat::GameObject& obj, float windowHeight,
                                  const std::vector<Entry>& entries, bakery::DebugTool::Links links,
                                  bakery::DebugTool::Actions actions);
  // What a button of the page calls on the tool of `obj`.
  static bakery::GameAction<> call(plat::GameObject& obj, void (bakery::DebugTool::*method)(),
                                   const char* name);
};

}  // namespace content
