#pragma once

#include <functional>
#include <string>

#include "game/ui/PopupWindow.h"

namespace plat {
class GameObject;
class Label;
}  // namespace plat

namespace bakery {

class GameStatusSO;

// The window of a new title for the baker: the new level, the title's name and what it does.
// Its close button waits two seconds, so the title is read before it is dismissed.
class NewTilePopup : public PopupWindow {
 public:
  static constexpr float kCloseDelay = 2.0f;

  struct Title {
    std::string title;
    std::string jobDescription;
  };

  struct Texts {
    plat::Label* title = nullptr;
    plat::Label* jobDescription = nullptr;
    plat::Label* level = nullptr;
    plat::GameObject* closeButton = nullptr;
    GameStatusSO* gameStatus = nullptr;
    // The level-up manager's title of a player level.
    std::function<Title(int playerLevel)> titleOf;
    // Runs once the texts are set (the title's order is unlocked then).
    std::function<void()> opened;
  };

  NewTilePopup(Links links, Texts texts);

  void initialize();
  void close();

 private:
  plat::Weak<plat::Label> title_, jobDescription_, level_;
  plat::Weak<plat::GameObject> closeButton_;
  GameStatusSO* gameStatus_;
  std::function<Title(int)> titleOf_;
  std::function<void()> opened_;
};

}  // namespace bakery
