#pragma once

#include <string>
#include <vector>

#include "game/signals/Variable.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/ui/PopupWindow.h"
#include "game/ui/RateParams.h"

namespace plat {
class GameObject;
class Label;
}  // namespace plat

namespace bakery {

class GameStatusSO;

// Grandma's letter with its gift of coins or gems, and a second page that asks for a rating.
// The gift can be collected once, from two seconds after the letter opened; the counter of its
// currency stays on screen meanwhile, so the player sees it grow.
class RateUs : public PopupWindow {
 public:
  static constexpr const char* kRewardGems = "<sprite=1>";
  static constexpr const char* kRewardFormat = "{0}";
  static constexpr float kCollectDelay = 2.0f;

  explicit RateUs(Links links) : PopupWindow(links) {}

  // day < 0: the letter of the first cash; else the daily letters in their cycle.
  void initialize(bool rate, int day);
  void setLetterContent(const RateParams& param);
  void collectGift();
  void go();
  void close();
  void showCollectBtn();
  void swapWindows();

  void onCreate() override;

  // The letter shown for `day`; null without letters.
  const RateParams* letterFor(int day) const;
  bool collected() const { return collected_; }
  bool collectShown() const { return collectShown_; }
  int reward() const { return reward_; }
  bool rateApp() const { return rateApp_; }

  RateParams firstCashLetter;
  std::vector<RateParams> dailyLetters;
  plat::Weak<plat::Label> mainText, coinIcon, buttonText, rewardText, textBlock1, textBlock2;
  plat::Weak<plat::GameObject> gift, rate, collectBtn;
  GameStatusSO* gameStatus = nullptr;
  const VariableStringSO* coinCounterIcon = nullptr;
  HUDBehaviorSO* gemCounterBehvavior = nullptr;
  HUDBehaviorSO* coinCounterBehavior = nullptr;
  std::string thanksText = "Thank you!";
  std::string continueText = "Continue";

 private:
  bool rated_ = false;
  bool collected_ = false;
  bool done_ = false;
  bool isCash_ = true;
  bool collectShown_ = false;
  bool rateApp_ = false;
  HUDBehavior gemPrev_ = HUDBehavior::Normal;
  HUDBehavior coinPrev_ = HUDBehavior::Normal;
  int reward_ = 0;
};

}  // namespace bakery
