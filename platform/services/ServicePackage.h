#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace plat {

// One parameter value of an analytics event: a whole number or a text.
using EventValue = std::variant<int, std::string>;
// An event's parameters, in the order they were added.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

// The advertising, analytics and privacy service package. The game talks to it only through
// this interface, so a phone's backend replaces the local default without the game noticing.
// Every callback it makes runs on the main loop, in a frame, never inside the call that asked.
class ServicePackage {
 public:
  using BannerListener = std::function<void(int heightPixels)>;

  virtual ~ServicePackage() = default;

  virtual void initialize() = 0;

  // Banners along the bottom of the screen; listeners hear the banner's height in pixels when
  // it changes. The id returned removes the listener.
  virtual void showBanner() = 0;
  virtual int addBannerListener(BannerListener listener) = 0;
  virtual void removeBannerListener(int id) = 0;

  // An interstitial advert at `location`. True when one is shown: `onContinue` runs once it is
  // over. False: nothing is shown and `onContinue` never runs.
  virtual bool showInterstitial(const std::string& location, std::function<void()> onContinue) = 0;

  // Analytics: a generic event for `target` (a set of the package's targets), and the two
  // game-progression events.
  virtual void sendEvent(const std::string& name, const EventParams& params, int target, bool timed,
                         bool internal) = 0;
  virtual void missionStarted(int mission, const EventParams& params) = 0;
  virtual void missionComplete(const EventParams& params) = 0;

  // Privacy: the player's custom-consent state, and the screen where they change it.
  virtual int consentState() const = 0;
  virtual void showPrivacySettings() = 0;

  // The store's rating prompt.
  virtual void showRatingPrompt() = 0;
};

}  // namespace plat
