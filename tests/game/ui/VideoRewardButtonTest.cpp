#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "game/debug/Log.h"
#include "game/services/Analytics.h"
#include "game/services/IAdvertHost.h"
#include "game/services/RewardedAds.h"
#include "game/ui/VideoRewardButton.h"
#include "platform/scene/GameObject.h"
#include "platform/services/ServicePackage.h"

namespace bakery {
namespace {

struct NoPackage : plat::ServicePackage {
  int events = 0;
  void initialize() override {}
  void showBanner() override {}
  int addBannerListener(BannerListener) override { return 0; }
  void removeBannerListener(int) override {}
  bool showInterstitial(const std::string&, std::function<void()>) override { return false; }
  void sendEvent(const std::string&, const plat::EventParams&, int, bool, bool) override {
    ++events;
  }
  void missionStarted(int, const plat::EventParams&) override { ++events; }
  void missionComplete(const plat::EventParams&) override { ++events; }
  int consentState() const override { return 0; }
  void showPrivacySettings() override {}
  void showRatingPrompt() override {}
};

struct Host : IAdvertHost {
  int floorRecordCount() const override { return 2; }
  void pause() override {}
  void resume() override {}
};

class VideoButton : public testing::GameUiFixture {
 protected:
  VideoButton() { scene_.provide<RewardedAds>(ads); }
  NoPackage package;
  Log log{movers_, [](std::string_view) {}};
  Analytics analytics{package, log};
  Host host;
  RewardedAds ads{package, analytics, host};
};

// Adverts always count as ready: the button is usable at once, its loading sign hidden, and a
// tap grants the reward once, with nothing shown or counted.
TEST_F(VideoButton, IsReadyAtOnceAndGrantsItsRewardOnEveryTap) {
  plat::RectTransform& rt = make("Video");
  plat::RectTransform& loading = make("Loading", &rt.transform());
  auto& b = rt.gameObject().addComponent<VideoRewardButton>(UIButton::Settings{.isDelayed = false});
  b.loading.reset(&loading.gameObject());
  b.rvLocation = "egg";
  std::vector<bool> got;
  b.initialize([&](bool ok) { got.push_back(ok); });
  EXPECT_TRUE(b.interactable());
  EXPECT_FALSE(loading.gameObject().activeSelf());
  b.watchVideo();
  EXPECT_EQ(got, std::vector<bool>{true});
  b.watchVideo();
  EXPECT_EQ(got, (std::vector<bool>{true, true}));
  EXPECT_EQ(package.events, 0);
  b.hide();
  EXPECT_FALSE(rt.gameObject().activeSelf());
}

}  // namespace
}  // namespace bakery
