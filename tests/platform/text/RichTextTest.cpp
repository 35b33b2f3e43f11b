#include <gtest/gtest.h>

#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace plat {
namespace {

// Renders a parse back as text with markers: sprites as {N}, each colour change as [RRGGBBAA]
// or [-] when the label colour applies again.
std::string describe(const std::vector<RichChar>& chars) {
  std::string out;
  std::optional<Color32> color;
  for (const auto& c : chars) {
    if (c.sprite < 0 && c.color != color) {
      color = c.color;
      if (color) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "[%02X%02X%02X%02X]", color->r, color->g, color->b,
                      color->a);
        out += buf;
      } else {
        out += "[-]";
      }
    }
    if (c.sprite >= 0)
      out += "{" + std::to_string(c.sprite) + "}";
    else
      out += encodeUtf8(std::u32string(1, c.cp));
  }
  return out;
}

struct Case {
  const char* input;
  const char* expected;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, ShowsTagsAsMarkupAndEverythingElseAsText) {
  EXPECT_EQ(describe(RichText::parse(GetParam().input)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        Case{"plain", "plain"}, Case{"<color=#FFFF00>12</color> left", "[FFFF00FF]12[-] left"},
        Case{"<color=#11223344>a</color>", "[11223344]a"},
        Case{"<COLOR=Red>x</color>", "[FF0000FF]x"},
        Case{"<color=\"cyan\">x</color>", "[00FFFFFF]x"},
        // Nesting: the inner span wins, the outer comes back after it closes.
        Case{"<color=red>a<color=#0000FF>b</color>c</color>d",
             "[FF0000FF]a[0000FFFF]b[FF0000FF]c[-]d"},
        Case{"{0} <sprite=2>", "{0} {2}"}, Case{"<sprite=1><sprite=14>", "{1}{14}"},
        // Malformed or unknown: shown as written.
        Case{"<color=#GG0000>x", "<color=#GG0000>x"}, Case{"<color=#FFF>x", "<color=#FFF>x"},
        Case{"<color=chartreusey>x", "<color=chartreusey>x"}, Case{"<color=>x", "<color=>x"},
        Case{"<sprite=-1> <sprite=a> <sprite=>", "<sprite=-1> <sprite=a> <sprite=>"},
        Case{"<b>bold</b>", "<b>bold</b>"}, Case{"a</color>b", "a</color>b"},
        Case{"1 < 2 > 0", "1 < 2 > 0"}, Case{"<color=red", "<color=red"}, Case{"<", "<"},
        Case{"<<sprite=3>>", "<{3}>"},
        // An open span runs to the end.
        Case{"<color=red>open", "[FF0000FF]open"}, Case{"装满了<sprite=0>", "装满了{0}"}));

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
  const std::string bad = std::string("a\xC3") + "b\xFF\xE6\x88" + "c";
  EXPECT_EQ(decodeUtf8(bad), (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD, U'c'}));
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), std::u32string(1, 0xFFFD));  // overlong '/'
  EXPECT_EQ(encodeUtf8(decodeUtf8("关卡 {0}")), "关卡 {0}");
}

}  // namespace
}  // namespace plat
