#include "game/services/RewardedAds.h"

#include "game/services/Analytics.h"
#include "game/services/IAdvertHost.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/services/ServicePackage.h"

namespace bakery {

RewardedAds::RewardedAds(plat::ServicePackage& package, Analytics& analytics, IAdvertHost& host)
    : package_(package),
      analytics_(analytics),
      host_(host),
      self_(std::make_shared<RewardedAds*>(this)) {}

RewardedAds::~RewardedAds() {
  *self_ = nullptr;
}

void RewardedAds::initializeBannerAds() {
  package_.showBanner();
}

void RewardedAds::video(const RewardResult& success, const std::string&) {
  if (success) success(true);
}

void RewardedAds::interstitial(const std::string& location, std::optional<std::string> rvLocation,
                               bool delayedImpression) {
  if (!showAds_) return;
  auto impression = [this, &rvLocation] {
    analytics_.impression(host_.floorRecordCount() - 1, rvLocation, true);
  };
  if (!delayedImpression) impression();
  // A package may continue before it answers: then the world must not be paused after its
  // resume, or the music would stay off.
  auto continued = std::make_shared<bool>(false);
  const bool shown = package_.showInterstitial(location, [weak = std::weak_ptr(self_), continued] {
    *continued = true;
    if (auto self = weak.lock(); self && *self) (*self)->host_.resume();
  });
  if (!shown) return;
  if (!*continued) host_.pause();
  if (delayedImpression) impression();
}

namespace {
plat::Routine readinessWait(const RewardedAds& ads, const bool& waiting,
                            std::function<void()> ready) {
  while (waiting) {
    co_await plat::WaitSeconds{RewardedAds::kAdCheckTime};
    if (!waiting) break;
    if (ads.isAdReady()) {
      if (ready) ready();
      break;
    }
  }
}
}  // namespace

void RewardedAds::waitForAd(plat::Component& owner, std::function<void()> ready) {
  waiting_ = true;
  owner.startRoutine(readinessWait(*this, waiting_, std::move(ready)));
}

}  // namespace bakery
