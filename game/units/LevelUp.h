#pragma once

#include <functional>
#include <string>

#include "game/ui/PopupWindow.h"
#include "platform/scene/Weak.h"

namespace plat {
class Animator;
class Label;
}  // namespace plat

namespace bakery {

class Player;

// The level-up window: the new level, and the two upgrades to choose from, each shown as what
// the baker has now and what it will have. One choice is taken, then the window closes.
class LevelUp : public PopupWindow {
 public:
  static constexpr const char* kLevelFormat = "关卡 {0}";
  static constexpr const char* kSpeedFormat = "{0}%";
  enum Choice { kCapacity = 0, kSpeed = 1 };

  struct Texts {
    plat::Label* level = nullptr;
    plat::Label* oldCapacity = nullptr;
    plat::Label* newCapacity = nullptr;
    plat::Label* oldSpeed = nullptr;
    plat::Label* newSpeed = nullptr;
    plat::Animator* animator = nullptr;  // the dressed baker
    std::string animationToPlay;
    // Told of the choice with the new displayed level: the level-up choice event.
    std::function<void(int plevel, Choice choice)> choiceMade;
  };

  LevelUp(Links links, Texts texts);

  // `lvl` is the stored player level (the new one).
  void initialize(int lvl, Player* plyr);
  void levelUpCapacity();
  void levelUpSpeed();

  int plevel() const { return plevel_; }
  bool chosen() const { return chosen_; }

 private:
  bool take(Choice choice);

  plat::Weak<plat::Label> level_, oldCapacity_, newCapacity_, oldSpeed_, newSpeed_;
  plat::Weak<plat::Animator> animator_;
  std::string animationToPlay_;
  std::function<void(int, Choice)> choiceMade_;
  plat::Weak<Player> player_;
  int plevel_ = 0;
  bool chosen_ = false;
};

}  // namespace bakery
