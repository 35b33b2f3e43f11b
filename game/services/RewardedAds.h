#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace plat {
class Component;
class ServicePackage;
}  // namespace plat

namespace bakery {

class Analytics;
class IAdvertHost;

// The game's side of adverts: the banner, the interstitial after a new floor's product is
// chosen, and reward videos, which grant their reward at once (nothing is shown). An advert
// always counts as ready. One instance for the run, a service of the scene.
class RewardedAds {
 public:
  using RewardResult = std::function<void(bool success)>;
  static constexpr float kAdCheckTime = 1.0f;

  RewardedAds(plat::ServicePackage& package, Analytics& analytics, IAdvertHost& host);
  ~RewardedAds();

  bool showAds() const { return showAds_; }
  bool waiting() const { return waiting_; }
  bool isAdReady() const { return true; }

  void initializeBannerAds();
  // Calls `success(true)` at once; the location is not used.
  void video(const RewardResult& success, const std::string& rvLocation);
  // The impression goes first unless delayed; a shown advert pauses the world until the
  // package continues, and a delayed impression is sent only when one is shown.
  void interstitial(const std::string& location, std::optional<std::string> rvLocation,
                    bool delayedImpression);
  // On `owner`: every AdCheckTime seconds, once an advert is ready, `ready` runs and the wait
  // ends; it ends early when aborted or when the owner is disabled.
  void waitForAd(plat::Component& owner, std::function<void()> ready);
  void abortWaitingForAd() { waiting_ = false; }

 private:
  plat::ServicePackage& package_;
  Analytics& analytics_;
  IAdvertHost& host_;
  bool showAds_ = true;
  bool waiting_ = false;
  // Read by the package's continue callback, which may come after this is gone.
  std::shared_ptr<RewardedAds*> self_;
};

}  // namespace bakery
