#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/input/ScreenMetrics.h"
#include "platform/services/LocalServicePackage.h"
#include "tests/support/ScratchFolder.h"

namespace plat {
namespace {

std::vector<nlohmann::ordered_json> linesOf(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> out;
  std::ifstream in(file);
  for (std::string l; std::getline(in, l);) out.push_back(nlohmann::ordered_json::parse(l));
  return out;
}

TEST(LocalServicePackage, WritesOneLinePerCallInOrderAtTheFramesEnd) {
  ScratchFolder dir;
  ScreenMetrics screen;
  LocalServicePackage p(screen, dir / "analytics.jsonl");
  p.fixedStep(0.02f);
  p.fixedStep(0.02f);
  p.missionStarted(1, {{"coins", 0}, {"avatar_level", 0}});
  p.sendEvent("bakersChoice", {{"missionID", 1}, {"cookieID", 3}}, 4, false, false);
  p.fixedStep(0.02f);
  p.missionComplete({{"missionID", 1}, {"shop", std::string("pet\"Shop")}});
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));  // not before the frame ends
  p.render();
  const auto lines = linesOf(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(
      lines[0].dump(),
      R"({"step":2,"kind":"missionStarted","mission":1,"params":{"coins":0,"avatar_level":0}})");
  EXPECT_EQ(
      lines[1].dump(),
      R"({"step":2,"kind":"event","name":"bakersChoice","params":{"missionID":1,"cookieID":3}})");
  EXPECT_EQ(lines[2].dump(),
            R"({"step":3,"kind":"missionComplete","params":{"missionID":1,"shop":"pet\"Shop"}})");
  // A later run appends.
  {
    LocalServicePackage again(screen, dir / "analytics.jsonl");
    again.sendEvent("impression", {}, 4, false, false);
  }  // quit writes what is left
  EXPECT_EQ(linesOf(dir / "analytics.jsonl").size(), 4u);
}

TEST(LocalServicePackage, AnUnwritableFileIsSaidOnceAndPlayGoesOn) {
  ScratchFolder dir;
  ScreenMetrics screen;
  std::vector<std::string> said;
  // A folder where the file should be: it cannot be opened for writing.
  std::filesystem::create_directory(dir / "analytics.jsonl");
  LocalServicePackage p(screen, dir / "analytics.jsonl",
                        [&](std::string_view l) { said.emplace_back(l); });
  for (int i = 0; i < 3; ++i) {
    p.sendEvent("e", {}, 4, false, false);
    p.render();
  }
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("analytics"), std::string::npos);
  EXPECT_TRUE(p.pendingLines().empty());  // nothing piles up
}

TEST(LocalServicePackage, TheAdvertCountsDownInGameTimeThenContinuesOnTheLoop) {
  ScreenMetrics screen;
  LocalServicePackage p(screen, {});
  p.configure({.interstitialSeconds = 3.0f});
  int continued = 0;
  ASSERT_TRUE(p.showInterstitial("postBakedGood", [&] { ++continued; }));
  EXPECT_EQ(continued, 0);                                               // never inside the request
  EXPECT_FALSE(p.showInterstitial("again", [&] { continued += 100; }));  // one at a time
  EXPECT_TRUE(p.advertShowing());
  EXPECT_EQ(p.advertLocation(), "postBakedGood");
  for (int i = 0; i < 149; ++i) p.frame(0.02f);
  EXPECT_TRUE(p.advertShowing());
  EXPECT_EQ(continued, 0);
  p.frame(0.02f);
  p.frame(0.02f);
  EXPECT_FALSE(p.advertShowing());
  EXPECT_EQ(continued, 1);
  for (int i = 0; i < 10; ++i) p.frame(0.02f);
  EXPECT_EQ(continued, 1);  // once

  p.configure({.interstitialsAvailable = false});
  EXPECT_FALSE(p.showInterstitial("postBakedGood", [&] { ++continued; }));
  p.frame(5.0f);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(p.advertShowing());
}

TEST(LocalServicePackage, TheBannerTellsItsHeightInPixelsWhenItChanges) {
  ScreenMetrics screen(540, 1200);  // half the design size
  LocalServicePackage p(screen, {});
  std::vector<int> heard;
  const int id = p.addBannerListener([&](int h) { heard.push_back(h); });
  p.frame(0.02f);
  EXPECT_TRUE(heard.empty());  // no banner yet
  p.showBanner();
  EXPECT_TRUE(heard.empty());  // told on the loop
  p.frame(0.02f);
  p.frame(0.02f);
  EXPECT_EQ(heard, std::vector<int>{50});
  screen.setSize(1080, 2400);
  p.frame(0.02f);
  EXPECT_EQ(heard, (std::vector<int>{50, 100}));
  p.removeBannerListener(id);
  screen.setSize(540, 1200);
  p.frame(0.02f);
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace plat
