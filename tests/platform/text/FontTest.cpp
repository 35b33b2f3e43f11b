#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text/FontLocator.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Utf8.h"

namespace plat {
namespace {

const std::string kBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

class GameFont : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = FontLocator::openGameFont();
    if (!font_) GTEST_SKIP() << "no CJK font installed (package fonts-noto-cjk)";
  }
  std::unique_ptr<Font> font_;
};

TEST_F(GameFont, IsTheSimplifiedChineseFaceOfTheCollection) {
  EXPECT_EQ(font_->family(), "Noto Sans CJK SC");
  // Debian's collection holds JP, KR, SC, TC, HK in that order.
  if (font_->path() == kBold) {
    EXPECT_EQ(font_->faceIndex(), 2);
  }
}

TEST_F(GameFont, ChineseAndLatinTextsProduceGlyphs) {
  GlyphAtlas atlas(256);
  for (const char* text : {"满了", "关卡 {0}", "升级!", "装满了", "DONE 100%"}) {
    for (char32_t cp : decodeUtf8(text)) {
      if (cp == ' ') continue;
      SCOPED_TRACE(text);
      EXPECT_TRUE(font_->hasGlyph(cp)) << static_cast<uint32_t>(cp);
      const AtlasGlyph& g = atlas.glyph(font_.get(), cp, 44);
      EXPECT_FALSE(g.missing);
      ASSERT_GT(g.width, 4);
      ASSERT_GT(g.height, 4);
      // Some ink lands in the page where the glyph was put.
      const Bitmap& page = atlas.page(static_cast<size_t>(g.page));
      const int x0 = static_cast<int>(g.uvMin.x * page.width);
      const int y0 = static_cast<int>(g.uvMin.y * page.height);
      int ink = 0;
      for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) ink += *page.at(x0 + x, y0 + y) > 128;
      EXPECT_GT(ink, 8);
    }
  }
}

TEST_F(GameFont, OutlinedGlyphIsLargerByTheOutlineOnEachSide) {
  GlyphAtlas atlas;
  const AtlasGlyph plain = atlas.glyph(font_.get(), U'8', 64, 0);
  const AtlasGlyph outlined = atlas.glyph(font_.get(), U'8', 64, 5);
  EXPECT_NEAR(outlined.width, plain.width + 10, 2);
  EXPECT_NEAR(outlined.height, plain.height + 10, 2);
  EXPECT_NEAR(outlined.left, plain.left - 5, 1);
  EXPECT_NEAR(outlined.top, plain.top + 5, 1);
}

TEST_F(GameFont, MissingGlyphIsABoxThatStillAdvances) {
  const char32_t privateUse = 0xE000;
  ASSERT_FALSE(font_->hasGlyph(privateUse));
  EXPECT_GT(font_->advance(privateUse, 40), 10.0f);
  GlyphAtlas atlas;
  const AtlasGlyph& g = atlas.glyph(font_.get(), privateUse, 40);
  EXPECT_TRUE(g.missing);
  EXPECT_GT(g.width, 0);
}

TEST(FontLocator, BrokenOverrideIsReportedAndTheSearchGoesOn) {
  const auto dir = std::filesystem::path(BAKERY_BINARY_DIR) / "font-test";
  std::filesystem::create_directories(dir);
  const auto junk = dir / "junk.ttf";
  std::ofstream(junk) << "not a font at all";

  for (const std::string& path : {junk.string(), (dir / "absent.ttf").string()}) {
    std::vector<std::string> log;
    auto font = FontLocator::openGameFont(path, &log);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.front().find(path), std::string::npos) << log.front();
    if (std::filesystem::exists(kBold)) {
      ASSERT_TRUE(font);
      EXPECT_EQ(font->path(), kBold);
    }
  }
}

TEST(FontLocator, OverrideThatOpensIsUsed) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(dejavu)) GTEST_SKIP() << "no DejaVu font";
  auto font = FontLocator::openGameFont(dejavu);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->family(), "DejaVu Sans");
}

TEST(GlyphAtlas, WithoutAFontEveryCharacterIsABox) {
  GlyphAtlas atlas;
  const AtlasGlyph& g = atlas.glyph(nullptr, U'A', 32);
  EXPECT_TRUE(g.missing);
  EXPECT_GT(g.width, 0);
}

TEST(GlyphAtlas, OpensANewPageWhenOneIsFullAndKeepsGlyphsApart) {
  const auto font = FontLocator::openGameFont();
  GlyphAtlas atlas(128);  // a few large glyphs per page
  std::vector<AtlasGlyph> placed;
  for (char32_t cp = U'A'; cp <= U'Z'; ++cp) placed.push_back(atlas.glyph(font.get(), cp, 48));
  EXPECT_GT(atlas.pageCount(), 1u);
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const auto& a = placed[i];
      const auto& b = placed[j];
      if (a.page != b.page || a.width == 0 || b.width == 0) continue;
      const bool apart = a.uvMax.x <= b.uvMin.x || b.uvMax.x <= a.uvMin.x ||
                         a.uvMax.y <= b.uvMin.y || b.uvMax.y <= a.uvMin.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  // Asking again gives the same place and rasterises nothing new.
  const size_t count = atlas.glyphCount();
  EXPECT_EQ(atlas.glyph(font.get(), U'C', 48).uvMin, placed[2].uvMin);
  EXPECT_EQ(atlas.glyphCount(), count);
}

}  // namespace
}  // namespace plat
