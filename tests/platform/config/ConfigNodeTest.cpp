#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/config/ConfigFile.h"

namespace plat {
namespace {

using ::testing::ElementsAre;

TEST(Config, ReadsTypedFieldsAndNestedArrays) {
  ConfigReport report;
  auto file = ConfigFile::parse("products.json", R"({
    "speed": 4.5, "count": 3, "name": "Cookie", "gold": true,
    "offset": [0, 1.5, -2], "tint": "#FFC83D",
    "items": [{"price": 10}, {"price": 25.5}]
  })",
                                report);
  ASSERT_TRUE(file);
  ConfigNode root = file->root();
  EXPECT_FLOAT_EQ(root.number("speed", 0, 10), 4.5f);
  EXPECT_EQ(root.integer("count", 0, 9), 3);
  EXPECT_EQ(root.text("name"), "Cookie");
  EXPECT_TRUE(root.boolean("gold"));
  EXPECT_EQ(root.vec3("offset"), glm::vec3(0, 1.5f, -2));
  EXPECT_NEAR(root.color("tint").g, 200.0f / 255.0f, 1e-6f);
  auto items = root.array("items");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[1].number("price"), 25.5f);
  EXPECT_EQ(root.integer("absent", 7, 0, 10), 7);
  EXPECT_TRUE(report.ok()) << report.text();
}

TEST(Config, ReportsEveryFaultWithItsPathAndGoesOn) {
  ConfigReport report;
  auto file = ConfigFile::parse("prices.json", R"({
    "speed": "fast", "count": 2.5, "tint": "#12345", "offset": [1, 2],
    "items": [{"price": -1}, 3]
  })",
                                report);
  ASSERT_TRUE(file);
  ConfigNode root = file->root();
  EXPECT_FLOAT_EQ(root.number("speed", 1.0f, 0, 10), 1.0f);
  root.integer("count", 0, 9);
  root.color("tint");
  root.vec3("offset");
  for (auto& item : root.array("items")) item.number("price", 0, 100);
  root.text("name");
  EXPECT_THAT(report.errors(),
              ElementsAre("prices.json.speed: expected a number, got a string",
                          "prices.json.count: expected a whole number, got a number",
                          "prices.json.tint: expected a colour as \"#RRGGBB\", \"#RRGGBBAA\" or "
                          "[r, g, b, a]",
                          "prices.json.offset: expected an array of 3 numbers",
                          "prices.json.items[1]: expected an object, got a number",
                          "prices.json.items[0].price: must be between 0.000000 and "
                          "100.000000, got -1",
                          "prices.json.name: missing"));
}

TEST(Config, BrokenFilesSayWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": 1,})", "x.json: is not valid JSON (byte 9)"},
      {R"([1, 2])", "x.json: must hold a JSON object at its top"},
      {"", "x.json: is not valid JSON (byte 1)"},
  };
  for (auto [text, message] : cases) {
    ConfigReport report;
    EXPECT_FALSE(ConfigFile::parse("x.json", text, report));
    EXPECT_THAT(report.errors(), ElementsAre(message));
  }
  ConfigReport report;
  EXPECT_FALSE(ConfigFile::load("/nonexistent/y.json", report));
  EXPECT_THAT(report.errors(), ElementsAre("/nonexistent/y.json: cannot be opened"));
}

}  // namespace
}  // namespace plat
