#include <gtest/gtest.h>

#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace plat {
namespace {

// Without a font every character is 0.6 x size wide, so at size 10 a character is 6 units.
std::vector<std::string> lines(const std::string& text, TextLayoutSettings s) {
  const auto chars = RichText::parse(text);
  const auto r = TextLayout::layout(chars, nullptr, s);
  std::vector<std::string> out(static_cast<size_t>(r.lineCount));
  for (const auto& p : r.chars) {
    const auto& c = chars[p.source];
    out[static_cast<size_t>(p.line)] +=
        c.sprite >= 0 ? "{" + std::to_string(c.sprite) + "}" : encodeUtf8(std::u32string(1, c.cp));
  }
  return out;
}

TextLayoutSettings box(float width) {
  TextLayoutSettings s;
  s.fontSize = 10;
  s.box = {width, 0};
  return s;
}

using Lines = std::vector<std::string>;

TEST(TextLayout, WrapsAtSpacesAndDropsTheSpaceAtTheBreak) {
  EXPECT_EQ(lines("aaa bbb ccc", box(45)), (Lines{"aaa bbb", "ccc"}));
  EXPECT_EQ(lines("aaa bbb ccc", box(0)), (Lines{"aaa bbb ccc"}));
  EXPECT_EQ(lines("one\ntwo", box(0)), (Lines{"one", "two"}));
  auto noWrap = box(10);
  noWrap.wrap = false;
  EXPECT_EQ(lines("aaa bbb", noWrap), (Lines{"aaa bbb"}));
}

TEST(TextLayout, BreaksAWordWiderThanTheBoxAndSaysItDoesNotFit) {
  const auto chars = RichText::parse("abcdefgh");
  const auto r = TextLayout::layout(chars, nullptr, box(30));
  EXPECT_EQ(r.lineCount, 2);
  EXPECT_FALSE(r.fits);
  EXPECT_EQ(lines("abcdefgh", box(30)), (Lines{"abcde", "fgh"}));
}

TEST(TextLayout, BreaksBetweenIdeographsButNotBeforeClosingPunctuation) {
  // Five ideographs fit a line of 30.
  EXPECT_EQ(lines("装备一些宠物以获得奖励", box(30)), (Lines{"装备一些宠", "物以获得奖", "励"}));
  EXPECT_EQ(lines("一二三四五。六", box(30)), (Lines{"一二三四", "五。六"}));
  EXPECT_EQ(lines("关卡 {0} 升级!", box(40)), (Lines{"关卡 {0}", "升级!"}));
  // An inline icon breaks like an ideograph.
  EXPECT_EQ(lines("aaaa<sprite=2>", box(30)), (Lines{"aaaa", "{2}"}));
}

TEST(TextLayout, AlignsLinesInTheBox) {
  struct Case {
    HAlign h;
    VAlign v;
    float x;
    float top;  // where the first line's ascent starts, measured down from the box top
  };
  // "ab" is 12 wide; without a font the text is 10 tall (ascender 8.8, descender -1.2).
  for (const Case c :
       {Case{HAlign::kLeft, VAlign::kTop, 0, 0}, Case{HAlign::kCenter, VAlign::kMiddle, 19, 15},
        Case{HAlign::kRight, VAlign::kBottom, 38, 30}}) {
    TextLayoutSettings s = box(50);
    s.box.y = 40;
    s.hAlign = c.h;
    s.vAlign = c.v;
    const auto r = TextLayout::layout(RichText::parse("ab"), nullptr, s);
    ASSERT_EQ(r.chars.size(), 2u);
    EXPECT_NEAR(r.chars[0].pen.x, c.x, 1e-3);
    EXPECT_NEAR(r.chars[0].pen.y, -c.top - 8.8f, 1e-3);
  }
}

TEST(TextLayout, LinesStepByLineHeightTimesSpacing) {
  TextLayoutSettings s = box(0);
  s.lineSpacing = 1.5f;
  const auto r = TextLayout::layout(RichText::parse("a\nb"), nullptr, s);
  ASSERT_EQ(r.chars.size(), 2u);
  EXPECT_NEAR(r.chars[0].pen.y - r.chars[1].pen.y, 12.0f * 1.5f, 1e-3);
}

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
  TextLayoutSettings s;
  s.autoSize = true;
  s.minSize = 10;
  s.maxSize = 100;
  s.box = {120, 30};
  // "Collect": 7 characters of 0.6 em; the widest fit is 28 (117.6 wide), and 28 is 28 tall.
  auto r = TextLayout::layout(RichText::parse("Collect"), nullptr, s);
  EXPECT_EQ(r.fontSize, 28);
  EXPECT_TRUE(r.fits);
  // Nothing fits: the smallest size, reported as overflowing.
  s.box = {5, 5};
  r = TextLayout::layout(RichText::parse("Collect"), nullptr, s);
  EXPECT_EQ(r.fontSize, 10);
  EXPECT_FALSE(r.fits);
}

TEST(TextLayout, EmptyTextIsOneEmptyLine) {
  const auto r = TextLayout::layout(RichText::parse(""), nullptr, box(20));
  EXPECT_TRUE(r.chars.empty());
  EXPECT_EQ(r.lineCount, 1);
  EXPECT_EQ(r.size.x, 0);
  EXPECT_TRUE(r.fits);
}

}  // namespace
}  // namespace plat
