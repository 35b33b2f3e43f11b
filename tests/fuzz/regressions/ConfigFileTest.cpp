// Faults the configuration fuzzer found, pinned down with the reader's own API.
#include <gtest/gtest.h>

#include "platform/config/ConfigFile.h"

namespace plat {
namespace {

// A number too large for a double used to escape as an exception and end the game.
TEST(ConfigFileFuzzed, NumbersOutOfRangeAreReportedNotThrown) {
  for (const char* text : {R"({"speed": 1e3000})", R"({"speed": [-5.5e3000]})",
                           R"({"a":1,"b":-5.5e3000","d":[[1,2],[3]]})"}) {
    ConfigReport report;
    std::optional<ConfigFile> file;
    EXPECT_NO_THROW(file = ConfigFile::parse("floors.json", text, report)) << text;
    EXPECT_FALSE(file.has_value()) << text;
    ASSERT_EQ(report.errors().size(), 1u) << text;
    EXPECT_EQ(report.errors()[0].rfind("floors.json: ", 0), 0u) << report.text();
  }
}

// 1e39 is a finite double but no float: vectors and number lists used to read it as infinity.
TEST(ConfigFileFuzzed, VectorsBeyondFloatRangeAreReported) {
  ConfigReport report;
  auto file =
      ConfigFile::parse("floors.json", R"({"at": [1e39, 0, 0], "steps": [1, -1e39]})", report);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->root().vec3("at", glm::vec3(7)), glm::vec3(7));
  EXPECT_EQ(file->root().numbers("steps"), std::vector<float>{1});
  EXPECT_EQ(report.errors().size(), 2u) << report.text();
  // The largest float itself is fine.
  ConfigReport fine;
  auto edge = ConfigFile::parse("floors.json", R"({"at": [3.4028234663852886e38, 0, -1]})", fine);
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->root().vec3("at").x, 3.4028234663852886e38f);
  EXPECT_TRUE(fine.ok()) << fine.text();
}

}  // namespace
}  // namespace plat
