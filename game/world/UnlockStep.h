#pragma once

#include <functional>
#include <string>

#include "game/signals/Variable.h"
#include "game/ui/PopupWindow.h"

namespace plat {
class Label;
}

namespace bakery {

class GameStatusSO;
struct ProgressStep;

// The window that celebrates a floor reaching a progress step: what was reached after how many
// pans, on which floor.
class UnlockStep : public PopupWindow {
 public:
  struct Texts {
    plat::Label* elements = nullptr;
    plat::Label* subtitle = nullptr;
    plat::Label* tileName = nullptr;
    plat::Label* description = nullptr;
    // Shows the step's sprite in the window's icon.
    std::function<void(const std::string& sprite)> icon;
    const VariableStringSO* elementUnlockName = nullptr;  // "{0} pans"
    std::function<std::string(int floor)> floorName;
    GameStatusSO* gameStatus = nullptr;
    std::function<void()> ratePrompt;  // the store-rating prompt; unset: none
  };

  UnlockStep(Links links, Texts texts);

  void initialize(const ProgressStep& step, int num, int elem);
  // Bound to the window's button.
  void close();

  int element() const { return element_; }

 private:
  plat::Weak<plat::Label> elements_, subtitle_, tileName_, description_;
  Texts texts_;
  int element_ = 0;
};

}  // namespace bakery
