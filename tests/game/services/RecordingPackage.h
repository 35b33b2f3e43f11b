/*
 * Replaces the platform's service package in tests, keeping what it is asked to do in public
 * fields. Events and mission calls share one list, so their relative order is kept. The flags
 * shows and continuesAtOnce must be set before an interstitial is requested, since they decide
 * whether its callback is dropped, run inside the call or stored.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/ServicePackage.h"

namespace bakery::testing {

// A service package that writes down every call and shows interstitials as told.
class RecordingPackage : public plat::ServicePackage {
 public:
  struct Call {
    std::string kind;  // "event", "missionStarted", "missionComplete"
    std::string name;
    int mission = 0;
    plat::EventParams params;
    int target = 0;
    bool timed = false;
    bool internal = false;
  };
  std::vector<Call> calls;
  int banners = 0;
  int ratings = 0;
  // What showInterstitial answers, and whether it continues inside the call.
  bool shows = true;
  bool continuesAtOnce = false;
  // Stored callbacks wait here until a test runs them; running one does not remove it.
  std::vector<std::function<void()>> continues;

  void initialize() override {}
  void showBanner() override { ++banners; }
  // The listener is not kept, so no banner height is ever reported through this package.
  int addBannerListener(BannerListener) override { return 1; }
  void removeBannerListener(int) override {}
  bool showInterstitial(const std::string&, std::function<void()> onContinue) override {
    // A refused advert drops its callback: it is neither run nor stored.
    if (!shows) return false;
    if (continuesAtOnce)
      onContinue();
    else
      continues.push_back(std::move(onContinue));
    return true;
  }
  void sendEvent(const std::string& name, const plat::EventParams& params, int target, bool timed,
                 bool internal) override {
    calls.push_back({"event", name, 0, params, target, timed, internal});
  }
  void missionStarted(int mission, const plat::EventParams& params) override {
    calls.push_back({"missionStarted", "", mission, params});
  }
  void missionComplete(const plat::EventParams& params) override {
    calls.push_back({"missionComplete", "", 0, params});
  }
  int consentState() const override { return 0; }
  void showPrivacySettings() override {}
  void showRatingPrompt() override { ++ratings; }
};

}  // namespace bakery::testing
