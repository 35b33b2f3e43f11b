#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Label;
}  // namespace plat

namespace bakery {

class GameLoopInfoUnlocked;
class GameStatusSO;
class ProgessSO;
class WorldTile;

// A floor's progress sign: four frames for the four steps, the reached ones with their icon, a
// counter with the pans still needed before the next one, and that step's gift.
class GameLoopInfo : public plat::Component {
 public:
  // The frames' places along the sign.
  static constexpr float kLeft = 306.0f;
  static constexpr float kMiddle1 = 538.0f;
  static constexpr float kMiddle2 = 770.0f;
  static constexpr float kRight = 1002.0f;
  static constexpr int kFrames = 4;

  struct Links {
    plat::GameObject* container = nullptr;  // the whole sign
    plat::GameObject* giftBase = nullptr;
    plat::GameObject* giftContainer = nullptr;  // where the next step's gift stands
    plat::GameObject* counter = nullptr;        // moved along the sign; anchored in canvas units
    plat::Label* pending = nullptr;
    std::array<GameLoopInfoUnlocked*, kFrames> frames{};
    GameStatusSO* gameStatus = nullptr;
    const ProgessSO* progress = nullptr;
  };

  explicit GameLoopInfo(Links links);

  plat::Weak<WorldTile> tile;

  // The floor's level (the oven passes its pans + 1).
  void progress(int lvl);
  int remaining(int lvl) const { return maxLevel_ - lvl + 1; }

  int stepShown() const { return stepx_; }
  int maxLevel() const { return maxLevel_; }
  float counterX() const { return counterX_; }

  void onCreate() override;
  void onStart() override;

 private:
  void layout(int a);
  void placeCounter(float x);

  plat::Weak<plat::GameObject> container_, giftBase_, giftContainer_, counter_, gift_;
  plat::Weak<plat::Label> pending_;
  std::array<plat::Weak<GameLoopInfoUnlocked>, kFrames> frames_;
  GameStatusSO* gameStatus_;
  const ProgessSO* progress_;
  int stepx_ = -1;
  int maxLevel_ = 0;
  float counterX_ = 0.0f;
};

}  // namespace bakery
