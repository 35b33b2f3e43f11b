#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/LoopSystem.h"
#include "platform/services/ServicePackage.h"

namespace plat {

class ScreenMetrics;

struct LocalServiceSettings {
  int consentState = 0;
  // How long the placeholder advert stays up, in game seconds.
  float interstitialSeconds = 3.0f;
  // Off: every interstitial request answers "not shown".
  bool interstitialsAvailable = true;
  // The banner's height in design units (a 1080 x 2400 screen); scaled to the screen in pixels.
  float bannerDesignHeight = 100.0f;
};

// The service package that keeps everything on the machine: analytics go to a JSON-lines file
// (one line per call, written out at the end of a frame), the banner is a bar the game draws in
// the space it reserves, an interstitial is a placeholder that counts down in game time, the
// privacy screen and the rating prompt are panels that only close. No network.
// Runs in the loop: it counts the fixed steps for its lines and delivers its callbacks per frame.
class LocalServicePackage final : public ServicePackage, public LoopSystem {
 public:
  using LogLine = std::function<void(std::string_view)>;

  // `analyticsFile` empty: events are kept nowhere (a save kept in memory only). `log` hears,
  // once, that the file cannot be written.
  LocalServicePackage(const ScreenMetrics& screen, std::filesystem::path analyticsFile,
                      LogLine log = {});
  ~LocalServicePackage() override;

  void configure(const LocalServiceSettings& settings) { settings_ = settings; }
  const LocalServiceSettings& settings() const { return settings_; }

  // ServicePackage
  void initialize() override { initialized_ = true; }
  void showBanner() override;
  int addBannerListener(BannerListener listener) override;
  void removeBannerListener(int id) override;
  bool showInterstitial(const std::string& location, std::function<void()> onContinue) override;
  void sendEvent(const std::string& name, const EventParams& params, int target, bool timed,
                 bool internal) override;
  void missionStarted(int mission, const EventParams& params) override;
  void missionComplete(const EventParams& params) override;
  int consentState() const override { return settings_.consentState; }
  void showPrivacySettings() override { privacyOpen_ = true; }
  void showRatingPrompt() override { ratingOpen_ = true; }

  // What the game's stand-in panels show.
  bool initialized() const { return initialized_; }
  bool bannerShown() const { return bannerShown_; }
  int bannerHeightPixels() const;
  bool advertShowing() const { return advert_.showing; }
  const std::string& advertLocation() const { return advert_.location; }
  float advertRemaining() const { return advert_.remaining; }
  bool privacyOpen() const { return privacyOpen_; }
  bool ratingOpen() const { return ratingOpen_; }
  void closePrivacy() { privacyOpen_ = false; }
  void closeRating() { ratingOpen_ = false; }

  // The lines not yet on disk, and writing them out (end of frame, quit).
  const std::vector<std::string>& pendingLines() const { return pending_; }
  void flush();
  const std::filesystem::path& analyticsFile() const { return file_; }

  // LoopSystem
  void fixedStep(float dt) override;
  void frame(float dt) override;
  void render() override { flush(); }

 private:
  void record(std::string_view kind, const std::string* name, const int* mission,
              const EventParams& params);
  void later(std::function<void()> call) { queued_.push_back(std::move(call)); }

  struct Advert {
    bool showing = false;
    std::string location;
    float remaining = 0.0f;
    std::function<void()> onContinue;
  };

  const ScreenMetrics& screen_;
  std::filesystem::path file_;
  LogLine log_;
  LocalServiceSettings settings_;
  bool initialized_ = false;
  bool bannerShown_ = false;
  int lastBannerHeight_ = -1;
  bool privacyOpen_ = false;
  bool ratingOpen_ = false;
  bool writeFailed_ = false;
  Advert advert_;
  std::int64_t steps_ = 0;
  int nextListener_ = 1;
  std::map<int, BannerListener> listeners_;
  std::vector<std::function<void()>> queued_;
  std::vector<std::string> pending_;
};

}  // namespace plat
