#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/storage/JsonValues.h"

using plat::Json;

TEST(JsonValues, FloatsWriteTheirShortestTextAndReadBackExactly) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {0.1f, "0.1"},
      {0.3f, "0.3"},
      {1.0f / 3.0f, "0.33333334"},
      {2.5f, "2.5"},
      {16777216.0f, "16777216.0"},
      {16777217.0f, "16777216.0"},  // not a float: rounds on the way in
      {123456.79f, "123456.79"},
      {1e-7f, "1e-07"},
      {FLT_MAX, "3.4028235e+38"},
      {-FLT_MAX, "-3.4028235e+38"},
      {FLT_MIN, "1.1754944e-38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {7.0064923e-45f, "7e-45"},
      {9999.999f, "9999.999"},
  };
  for (const auto& [value, text] : cases) {
    const Json j = plat::jsonFromFloat(value);
    EXPECT_EQ(plat::dumpJson(j), text) << value;
    const auto parsed = plat::parseJson(plat::dumpJson(j));
    ASSERT_TRUE(parsed.ok());
    const float back = plat::floatFromJson(parsed.value());
    EXPECT_EQ(std::signbit(back), std::signbit(value));
    EXPECT_EQ(back, value) << text;
  }
}

TEST(JsonValues, EveryFloatOfAWideSweepRoundTrips) {
  // Steps through the whole exponent range with odd mantissas, where shortest texts are tricky.
  for (std::uint32_t bits = 0x00000001; bits < 0x7f800000; bits += 0x0001'3579) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    const float back =
        plat::floatFromJson(plat::parseJson(plat::dumpJson(plat::jsonFromFloat(value))).value());
    ASSERT_EQ(back, value) << std::hex << bits;
  }
}

TEST(JsonValues, SixtyFourBitIntegersAreLossless) {
  const std::int64_t cases[] = {std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::int64_t>::max(),
                                -8585834729484375808LL,
                                9007199254740993LL /* 2^53 + 1: lost by a double */,
                                0,
                                -1};
  for (std::int64_t v : cases) {
    const auto parsed = plat::parseJson(plat::dumpJson(Json(v)));
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(plat::int64FromJson(parsed.value()), v);
  }
}

TEST(JsonValues, EmptyArraysStayArrays) {
  Json record = Json::object();
  record["wayWork"] = plat::jsonFromFloats({});
  record["panCookies"] = plat::jsonFromBools({});
  EXPECT_EQ(plat::dumpJson(record), R"({"wayWork":[],"panCookies":[]})");
}

TEST(JsonValues, StrictReadersRejectTheWrongKind) {
  using Reader = void (*)(const Json&);
  const std::pair<const char*, Reader> cases[] = {
      {"1.5", [](const Json& j) { plat::int32FromJson(j); }},
      {"2147483648", [](const Json& j) { plat::int32FromJson(j); }},
      {"-2147483649", [](const Json& j) { plat::int32FromJson(j); }},
      {"9223372036854775808", [](const Json& j) { plat::int64FromJson(j); }},
      {"\"3\"", [](const Json& j) { plat::int32FromJson(j); }},
      {"1", [](const Json& j) { plat::boolFromJson(j); }},
      {"\"true\"", [](const Json& j) { plat::boolFromJson(j); }},
      {"\"0.5\"", [](const Json& j) { plat::floatFromJson(j); }},
      {"1e39", [](const Json& j) { plat::floatFromJson(j); }},
      {"[]", [](const Json& j) { plat::floatFromJson(j); }},
  };
  for (const auto& [text, read] : cases) {
    const auto parsed = plat::parseJson(text);
    ASSERT_TRUE(parsed.ok()) << text;
    EXPECT_THROW(read(parsed.value()), plat::JsonValueError) << text;
  }
  EXPECT_EQ(plat::int32FromJson(Json(-2147483648LL)), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(plat::floatFromJson(Json(3)), 3.0f);
}

TEST(JsonValues, ParseErrorsAreResults) {
  for (const char* text : {"", "{", "{\"a\":}", "nul", "{\"a\":1} trailing"}) {
    const auto r = plat::parseJson(text);
    EXPECT_FALSE(r.ok()) << text;
    EXPECT_FALSE(r.error().empty());
  }
}

TEST(JsonValues, DepthIsMeasuredWithoutRecursion) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"1", 0},
      {"[]", 1},
      {R"({"a":[1,{"b":{}}],"c":2})", 4},
      {std::string(200000, '[') + std::string(200000, ']'), 200000},
  };
  for (const auto& [text, depth] : cases) {
    EXPECT_EQ(plat::jsonDepth(plat::parseJson(text).value()), depth) << text.substr(0, 40);
  }
}
