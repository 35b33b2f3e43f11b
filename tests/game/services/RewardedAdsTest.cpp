/*
 * Runs RewardedAds against a recording package and a fake host whose music flag shows whether the
 * world is paused. An interstitial request goes through the package, may send an impression
 * through Analytics, and pauses the host until the stored callback resumes it. Videos and the
 * timed wait for an advert are tested separately, the wait inside a stepped test engine.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/debug/Log.h"
#include "game/services/Analytics.h"
#include "game/services/IAdvertHost.h"
#include "game/services/RewardedAds.h"
#include "game/tick/Movers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/game/services/RecordingPackage.h"
#include "tests/support/TestEngine.h"

namespace bakery {
namespace {

// The world as an advert sees it: pausing turns the music off, resuming turns it back on when
// the player's music setting is on.
struct FakeHost : IAdvertHost {
  bool musicSetting = true;
  bool music = true;
  // With three records the impression is sent for mission 2, one less than the count.
  int records = 3;
  int floorRecordCount() const override { return records; }
  void pause() override { music = false; }
  void resume() override { music = musicSetting; }
};

// The advert service is declared last because it refers to the package, analytics and host, so it
// is also the first to be destroyed.
struct Ads {
  Movers movers;
  Log log{movers, [](std::string_view) {}};
  testing::RecordingPackage package;
  Analytics analytics{package, log};
  FakeHost host;
  RewardedAds ads{package, analytics, host};
};

// Goes through all sixteen combinations of the four flags. Music must end as the player's setting
// has it in each of them, whether the advert was refused, continued inside the request or
// continued later.
TEST(RewardedAds, InterstitialImpressionAndMusicForEveryWayTheAdvertGoes) {
  for (bool shown : {true, false})
    for (bool delayed : {false, true})
      for (bool atOnce : {false, true})
        for (bool musicOn : {true, false}) {
          SCOPED_TRACE(::testing::Message() << "shown " << shown << " delayed " << delayed
                                            << " at once " << atOnce << " music " << musicOn);
          Ads a;
          a.host.musicSetting = a.host.music = musicOn;
          a.package.shows = shown;
          a.package.continuesAtOnce = atOnce;
          a.ads.interstitial("postBakedGood", std::string("postBakedGood"), delayed);
          // A request that is not delayed counts an impression even when the package refuses it; a
          // delayed one counts only if the advert was shown. Delayed and refused is therefore the
          // one case with no call.
          const bool impression = !delayed || shown;
          ASSERT_EQ(a.package.calls.size(), impression ? 1u : 0u);
          if (impression) {
            EXPECT_EQ(a.package.calls[0].name, "impression");
            EXPECT_EQ(a.package.calls[0].params[0].second, plat::EventValue(2));  // records - 1
          }
          // A continue inside the request leaves the world resumed, not paused after it.
          const bool pausedNow = shown && !atOnce;
          EXPECT_EQ(a.host.music, pausedNow ? false : musicOn);
          // Empty when the advert was refused or has already continued, so the loop then does
          // nothing and the music must be right already.
          for (auto& c : a.package.continues) c();
          EXPECT_EQ(a.host.music, musicOn);
        }
}

// The package is declared outside the inner block, so the callback it stores outlives the
// RewardedAds that made it. Music stays off because the late callback no longer resumes the host.
TEST(RewardedAds, AContinueAfterTheAdsAreGoneIsHarmless) {
  testing::RecordingPackage package;
  Movers movers;
  Log log{movers, [](std::string_view) {}};
  Analytics analytics{package, log};
  FakeHost host;
  {
    RewardedAds ads{package, analytics, host};
    ads.interstitial("postBakedGood", std::string("postBakedGood"), false);
  }
  ASSERT_EQ(package.continues.size(), 1u);
  package.continues[0]();
  EXPECT_FALSE(host.music);  // nobody left to resume; nothing crashed
}

// The callback runs inside video(), with true, before any advert call reaches the package.
// Comparing the whole vector also rules out a second grant.
TEST(RewardedAds, AVideoGrantsAtOnceAndOnce) {
  Ads a;
  std::vector<bool> got;
  a.ads.video([&](bool ok) { got.push_back(ok); }, "egg");
  EXPECT_EQ(got, std::vector<bool>{true});
  EXPECT_TRUE(a.package.calls.empty());  // nothing shown, nothing counted
  EXPECT_TRUE(a.ads.isAdReady());
  EXPECT_TRUE(a.ads.showAds());
}

struct Waiter : plat::Component {};

// The steps are 0.02 s long: 25 make 0.5 s and the next 60 make 1.2 s, so the total of 1.7 s
// passes the one-second wait. Aborting or switching the owner off halfway must leave the counter
// at 0 for the rest of the run.
TEST(RewardedAds, AWaitEndsReadyAfterOneSecondUnlessAbortedOrItsOwnerIsOff) {
  enum class Then { Nothing, Abort, DisableOwner };
  for (Then then : {Then::Nothing, Then::Abort, Then::DisableOwner}) {
    SCOPED_TRACE(static_cast<int>(then));
    testsupport::TestEngine e({.display = plat::EngineOptions::Display::None});
    if (!e.started()) GTEST_SKIP() << e.error();
    Ads a;
    plat::GameObject& owner = e.scene().createObject("Owner");
    auto& w = owner.addComponent<Waiter>();
    int ready = 0;
    a.ads.waitForAd(w, [&] { ++ready; });
    EXPECT_TRUE(a.ads.waiting());
    e.steps(25);  // half a second
    if (then == Then::Abort) a.ads.abortWaitingForAd();
    if (then == Then::DisableOwner) owner.setActive(false);
    e.steps(60);
    EXPECT_EQ(ready, then == Then::Nothing ? 1 : 0);
  }
}

}  // namespace
}  // namespace bakery
