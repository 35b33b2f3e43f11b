#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "content/data/ContentDir.h"
#include "content/data/GameData.h"
#include "platform/config/ConfigReport.h"
#include "tests/support/ScratchFolder.h"

namespace content {
namespace {

TEST(GameDataFiles, TheShippedConfigurationLoads) {
  plat::ConfigReport report;
  auto data = GameData::load(contentDir(), report);
  ASSERT_TRUE(data) << report.text();
  EXPECT_EQ(data->products.count(), 8);
  EXPECT_EQ(data->profiles.size(), 4u);
  EXPECT_FLOAT_EQ(data->floorPrices.getPrice(0), 100);
  EXPECT_FLOAT_EQ(2 * data->floorPrices.getPrice(1), 1500);
  EXPECT_FLOAT_EQ(2 * data->floorPrices.getPrice(2), 4000);
  EXPECT_FLOAT_EQ(data->floorShape.tileDistance(), 6.5f);
  EXPECT_EQ(data->services.consentState, 0);
  EXPECT_FLOAT_EQ(data->services.interstitialSeconds, 3.0f);
  EXPECT_TRUE(data->services.interstitials);
  EXPECT_FALSE(data->services.simulateNotchedPhone);
  ASSERT_EQ(data->awards.size(), 14u);  // one per event the awards count, in id order
  EXPECT_TRUE(data->awards[0].infinite);
  EXPECT_FALSE(data->awards[1].startInOne);  // it would show the award buttons at start
}

// A copy of the shipped files with one of them changed, in a folder of its own: the cases run
// side by side as separate processes.
struct BrokenData {
  explicit BrokenData(const std::string& file, const std::string& text) : dir(scratch.path()) {
    for (const auto& e : std::filesystem::directory_iterator(contentDir()))
      if (e.path().extension() == ".json")
        std::filesystem::copy(e.path(), dir / e.path().filename());
    if (text.empty())
      std::filesystem::remove(dir / file);
    else
      std::ofstream(dir / file) << text;
  }
  ScratchFolder scratch;
  std::filesystem::path dir;
};

struct BrokenCase {
  const char* file;
  const char* text;  // empty: the file is missing
  const char* expected;
};

class BrokenConfiguration : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenConfiguration, StopsWithTheFileTheFieldAndWhatIsWrong) {
  const BrokenCase& c = GetParam();
  BrokenData data(c.file, c.text);
  plat::ConfigReport report;
  EXPECT_EQ(GameData::load(data.dir, report), nullptr);
  ASSERT_FALSE(report.ok());
  EXPECT_NE(report.text().find(c.file), std::string::npos) << report.text();
  EXPECT_NE(report.text().find(c.expected), std::string::npos) << report.text();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenConfiguration,
    ::testing::Values(
        BrokenCase{"prices.json", "", "prices.json"},
        BrokenCase{"awards.json",
                   R"({"title": "", "button": "", "awards": [{"name": "{0}", "amount1": 5,
                       "amount2": 3, "amount3": 9, "reward1": 1, "reward2": 1, "reward3": 1}]})",
                   "must not fall"},
        // An infinite award's gold goal grows by reward3: zero would pay at every report.
        BrokenCase{"awards.json",
                   R"({"title": "", "button": "", "awards": [{"name": "{0}", "amount1": 1,
                       "amount2": 2, "amount3": 3, "reward1": 1, "reward2": 1, "reward3": 0,
                       "infinite": true}]})",
                   "reward3"},
        BrokenCase{"profiles.json", "{\"profiles\": [", "profiles.json"},
        BrokenCase{"prices.json",
                   R"({"formulas": {"floors": {"basePrice": "a lot", "increment": 1,
                       "inflationFactorB": 1, "inflationFactorI": 1}}})",
                   "basePrice"},
        BrokenCase{"products.json", R"({"products": []})", "needs at least 4 products"},
        BrokenCase{"products.json",
                   R"({"products": [{"id": "a", "name": "A", "tileNameFormat": "{0} A",
                       "color": "#123456", "accent": "#123456", "diameter": 0.4,
                       "displayDiameter": 0.4, "height": 0.1}]})",
                   "at least 4"},
        BrokenCase{"products.json",
                   R"({"products": [{"id": "a", "name": "A", "tileNameFormat": "A",
                       "color": "#123456", "accent": "#123456", "diameter": 0.4,
                       "displayDiameter": 0.4, "height": 0.1}]})",
                   "tileNameFormat"},
        BrokenCase{"progress.json",
                   R"({"steps": [{"level": 10, "sprite": "", "infoText": "", "windowSubtitle": "",
                       "windowDescrip": ""}, {"level": 5, "sprite": "", "infoText": "",
                       "windowSubtitle": "", "windowDescrip": ""}]})",
                   "level"},
        BrokenCase{"services.json",
                   R"({"consentState": 0, "interstitialSeconds": 3, "interstitials": true,
                       "sim": "phone", "siteAddress": "https://publisher.example"})",
                   "\"None\" or \"NotchedPhone\""},
        BrokenCase{"services.json",
                   R"({"consentState": 0, "interstitialSeconds": -1, "interstitials": true,
                       "sim": "None", "siteAddress": "https://publisher.example"})",
                   "interstitialSeconds"},
        // The links open in the player's browser: https only, and only from this file.
        BrokenCase{"services.json",
                   R"({"consentState": 0, "interstitialSeconds": 3, "interstitials": true,
                       "sim": "None", "siteAddress": "http://publisher.example"})",
                   "siteAddress"},
        BrokenCase{"services.json",
                   R"({"consentState": 0, "interstitialSeconds": 3, "interstitials": true,
                       "sim": "None", "siteAddress": "https://publisher.example/"})",
                   "siteAddress"},
        BrokenCase{"services.json",
                   R"({"consentState": 0, "interstitialSeconds": 3, "interstitials": true,
                       "sim": "None"})",
                   "siteAddress"},
        BrokenCase{"settings.json",
                   R"({"texts": {}, "letter": {}, "firstCashLetter": {}, "dailyLetters": []})",
                   "dailyLetters"},
        // Every effect the game plays, once, on a clip that is synthesised, with sane ranges.
        BrokenCase{"sounds.json", R"({"channels": 8, "effects": []})", "has no \"click\""},
        BrokenCase{"sounds.json",
                   R"({"channels": 8, "effects": [{"name": "click", "clip": "kazoo",
                       "pitch": [1, 1], "volume": [0.8, 0.8], "time": 0.1,
                       "loopUntilCanceled": false, "ifAlreadyPlaying": "Skip"}]})",
                   "kazoo"},
        BrokenCase{"sounds.json",
                   R"({"channels": 8, "effects": [{"name": "click", "clip": "click",
                       "pitch": [1.2, 0.9], "volume": [0.8, 0.8], "time": 0.1,
                       "loopUntilCanceled": false, "ifAlreadyPlaying": "Sometimes"}]})",
                   "pitch"},
        BrokenCase{"sounds.json", R"({"channels": 0, "effects": []})", "channels"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace content
