#pragma once

#include <string>

#include "game/services/RewardedAds.h"
#include "game/ui/UIButton.h"
#include "platform/scene/Weak.h"

namespace bakery {

// A button that watches a reward video: the reward comes at once, since videos grant it without
// showing anything. While no advert is ready it waits, greyed, with its loading sign up.
class VideoRewardButton : public UIButton {
 public:
  explicit VideoRewardButton(Settings settings) : UIButton(std::move(settings)) {}

  // Configuration: the sign shown while waiting, and the reward location of the request.
  plat::Weak<plat::GameObject> loading;
  std::string rvLocation;

  void initialize(RewardedAds::RewardResult cb);
  // Bound to the button's tap.
  void watchVideo();
  void hide();

  void onCreate() override;

 private:
  void ready();

  RewardedAds* ads_ = nullptr;  // fetched at creation
  RewardedAds::RewardResult result_;
};

}  // namespace bakery
