#include "game/ui/VideoRewardButton.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void VideoRewardButton::onCreate() {
  UIButton::onCreate();
  ads_ = &need<RewardedAds>();
}

void VideoRewardButton::initialize(RewardedAds::RewardResult cb) {
  result_ = std::move(cb);
  if (ads_->isAdReady()) {
    ready();
    return;
  }
  enable(false);
  if (plat::GameObject* l = loading.get()) l->setActive(true);
  ads_->waitForAd(*this, [this] { ready(); });
}

void VideoRewardButton::ready() {
  enable(true);
  if (plat::GameObject* l = loading.get()) l->setActive(false);
}

void VideoRewardButton::watchVideo() {
  ads_->video(result_, rvLocation);
}

void VideoRewardButton::hide() {
  gameObject().setActive(false);
}

}  // namespace bakery
