#include "game/ui/RateUs.h"

#include <string>

#include "game/status/GameStatusSO.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace bakery {

namespace {
void setShown(const plat::Weak<plat::GameObject>& obj, bool shown) {
  if (plat::GameObject* o = obj.get()) o->setActive(shown);
}
void setText(const plat::Weak<plat::Label>& label, std::string text) {
  if (plat::Label* l = label.get()) l->setText(std::move(text));
}
std::string format(const char* pattern, const std::string& value) {
  std::string out = pattern;
  const std::size_t at = out.find("{0}");
  if (at != std::string::npos) out.replace(at, 3, value);
  return out;
}
}  // namespace

void RateUs::onCreate() {
  setShown(gift, true);
  setShown(rate, false);
  setShown(collectBtn, false);
  invoke("ShowCollectBtn", kCollectDelay, [this] { showCollectBtn(); });
}

void RateUs::showCollectBtn() {
  collectShown_ = true;
  setShown(collectBtn, true);
}

const RateParams* RateUs::letterFor(int day) const {
  if (day < 0 || dailyLetters.empty()) return &firstCashLetter;
  return &dailyLetters[static_cast<std::size_t>(day) % dailyLetters.size()];
}

void RateUs::initialize(bool rateAfter, int day) {
  rateApp_ = rateAfter;
  setLetterContent(*letterFor(day));
  show();
}

void RateUs::setLetterContent(const RateParams& param) {
  setText(textBlock1, param.textBlock1);
  setText(textBlock2, param.textBlock2);
  isCash_ = param.rewardType == RateRewardType::Cash;
  if (!isCash_) {
    setText(coinIcon, kRewardGems);
    if (gemCounterBehvavior) {
      gemPrev_ = gemCounterBehvavior->value;
      gemCounterBehvavior->value = HUDBehavior::RemainVisible;
    }
  } else {
    setText(coinIcon, coinCounterIcon ? coinCounterIcon->value : std::string());
    if (coinCounterBehavior) {
      coinPrev_ = coinCounterBehavior->value;
      coinCounterBehavior->value = HUDBehavior::RemainVisible;
    }
  }
  reward_ = param.rewardAmount;
  setText(rewardText, format(kRewardFormat, std::to_string(reward_)));
}

void RateUs::collectGift() {
  if (collected_ || !collectShown_ || closing()) return;
  collected_ = true;
  if (isCash_) {
    if (gameStatus) gameStatus->rewardCoins(static_cast<float>(reward_));
    // Back to what it was before the letter: the HUD keeps its coins in sight under windows.
    if (coinCounterBehavior) coinCounterBehavior->value = coinPrev_;
  } else {
    if (gameStatus) gameStatus->rewardGems(static_cast<float>(reward_));
    if (gemCounterBehvavior) gemCounterBehvavior->value = gemPrev_;
  }
  if (!rateApp_) {
    hide();
    return;
  }
  shrink([this] { swapWindows(); });
}

void RateUs::swapWindows() {
  setShown(gift, false);
  setShown(rate, true);
  show();
}

void RateUs::go() {
  if (done_ || closing()) return;
  if (!rated_) {
    if (gameStatus) gameStatus->acceptedToRateApp();
    setText(mainText, thanksText);
    setText(buttonText, continueText);
    rated_ = true;
    return;
  }
  done_ = true;
  hide();
}

void RateUs::close() {
  if (done_ || closing()) return;
  done_ = true;
  if (gameStatus) gameStatus->declinedToRateApp();
  hide();
}

}  // namespace bakery
