#include "UiFixture.h"

#include "platform/ui/CustomGraphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiImage.h"

namespace plat {
namespace {

Rect bounds(const VertexBuilder& vb) {
  Rect r{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const auto& v : vb.vertices()) {
    r.min = glm::min(r.min, glm::vec2(v.position));
    r.max = glm::max(r.max, glm::vec2(v.position));
  }
  return r;
}

float area(const VertexBuilder& vb) {
  float a = 0;
  const auto& v = vb.vertices();
  const auto& i = vb.indices();
  for (size_t k = 0; k + 2 < i.size(); k += 3) {
    const glm::vec2 p0(v[i[k]].position), p1(v[i[k + 1]].position), p2(v[i[k + 2]].position);
    a += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
  }
  return a;
}

TEST_F(UiFixture, FilledImagesCoverTheirShareOfTheRectangle) {
  RectTransform& rt = make("bar");
  rt.place({.5f, .5f}, {200, 100});
  UiImage& img = rt.gameObject().addComponent<UiImage>();
  img.setType(UiImage::Type::kFilled);
  struct Case {
    UiImage::FillMethod method;
    int origin;
    float amount;
    Rect expect;
  };
  using M = UiImage::FillMethod;
  for (const Case c : {Case{M::kHorizontal, 0, 0.25f, {{-100, -50}, {-50, 50}}},
                       Case{M::kHorizontal, 1, 0.25f, {{50, -50}, {100, 50}}},
                       Case{M::kVertical, 0, 0.5f, {{-100, -50}, {100, 0}}},
                       Case{M::kVertical, 1, 0.1f, {{-100, 40}, {100, 50}}}}) {
    img.setFillMethod(c.method);
    img.setFillOrigin(c.origin);
    img.setFillAmount(c.amount);
    EXPECT_EQ(bounds(img.mesh()), c.expect);
  }
  img.setFillMethod(M::kRadial360);
  for (float amount : {0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    img.setFillAmount(amount);
    EXPECT_NEAR(area(img.mesh()), 200 * 100 * amount, 200 * 100 * 0.08f) << amount;
  }
  img.setFillAmount(0);
  EXPECT_EQ(img.mesh().triangleCount(), 0u);
  img.setFillAmount(std::nanf(""));
  EXPECT_EQ(img.fillAmount(), 0.0f);
}

TEST_F(UiFixture, SlicedImageKeepsItsBorderAndShrinksItWhenTooSmall) {
  const Sprite& rounded = resources().icons().roundedRect();  // 32-pixel border
  RectTransform& rt = make("panel");
  rt.place({.5f, .5f}, {300, 100});
  UiImage& img = rt.gameObject().addComponent<UiImage>();
  img.setSprite(&rounded);
  img.setType(UiImage::Type::kSliced);
  const auto& mesh = img.mesh();
  EXPECT_EQ(mesh.triangleCount(), 18u);  // nine pieces
  bool borderAt32 = false;
  for (const auto& v : mesh.vertices()) borderAt32 |= std::abs(v.position.x - (-150 + 32)) < 1e-4f;
  EXPECT_TRUE(borderAt32);
  rt.setSize({40, 40});  // smaller than two borders: they meet in the middle, no middle piece
  EXPECT_EQ(img.mesh().triangleCount(), 8u);
  EXPECT_EQ(bounds(img.mesh()), (Rect{{-20, -20}, {20, 20}}));
}

TEST_F(UiFixture, CustomMeshIsRebuiltOnlyWhenMarkedDirtyOrResized) {
  RectTransform& rt = make("shape");
  rt.place({.5f, .5f}, {100, 100});
  int builds = 0;
  auto& g = rt.gameObject().addComponent<CustomGraphic>();
  g.setPopulate([&](VertexBuilder& vb, const Rect& r, const Color& c) {
    ++builds;
    const Color32 c32 = Color32::fromFloat(c.vec());
    const int a = vb.addVertex({r.min, 0}, c32);
    const int b = vb.addVertex({r.max.x, r.min.y, 0}, c32);
    const int d = vb.addVertex({r.center(), 0}, c32);
    vb.addTriangle(a, b, d);
    vb.addTriangle(a, b, 7);  // names a vertex that doesn't exist
  });
  EXPECT_EQ(g.mesh().triangleCount(), 1u);
  EXPECT_EQ(g.mesh().droppedTriangles(), 1u);
  g.mesh();
  EXPECT_EQ(builds, 1);
  g.setVerticesDirty();
  g.mesh();
  rt.setSize({50, 50});
  g.mesh();
  g.setColor(Color(1, 0, 0, 1));
  EXPECT_EQ(g.mesh().vertices()[0].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(builds, 4);
}

class Labels : public UiFixture {
 protected:
  Label& label(const std::string& text, glm::vec2 size) {
    RectTransform& rt = make("label");
    rt.place({.5f, .5f}, size);
    Label& l = rt.gameObject().addComponent<Label>();
    l.setText(text);
    return l;
  }
};

TEST_F(Labels, ChineseTextsDrawAGlyphPerCharacter) {
  if (!resources().font()) GTEST_SKIP() << "no CJK font installed";
  struct Case {
    const char* text;
    size_t glyphs;
  };
  for (const Case c : {Case{"满了", 2}, Case{"关卡 {0}", 5}, Case{"升级!", 3}, Case{"装满了", 3}}) {
    Label& l = label(c.text, {600, 100});
    EXPECT_EQ(l.mesh().triangleCount(), c.glyphs * 2) << c.text;
    for (const auto& s : l.mesh().sections()) {
      ASSERT_NE(s.texture, nullptr);
      EXPECT_EQ(s.texture->channels, 1);  // glyph pages, no missing-glyph fallback
    }
  }
}

TEST_F(Labels, InlineSpritesSitInTheLineAndUnknownOnesAreSkipped) {
  Label& l = label("<sprite=1> 12 <sprite=99> <sprite=0>", {800, 100});
  l.setFontSize(40);
  l.setAlignment(HAlign::kLeft, VAlign::kTop);
  const auto& mesh = l.mesh();
  const auto& placed = l.placedSprites();
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].index, 1);
  EXPECT_TRUE(placed[0].found);
  EXPECT_FALSE(placed[1].found);
  EXPECT_TRUE(placed[2].found);  // the coin, at its default index
  // The first icon starts at the left edge, is a 40-unit square, and lies within the first line.
  EXPECT_NEAR(placed[0].rect.min.x, -400, 2);
  EXPECT_NEAR(placed[0].rect.width(), 40, 1e-3);
  EXPECT_LT(placed[0].rect.max.y, 50.0f);
  EXPECT_GT(placed[0].rect.min.y, 50.0f - l.layoutResult().metrics.lineHeight);
  EXPECT_LT(placed[0].rect.max.x, placed[2].rect.min.x);
  // Two icons drawn from the sheet.
  size_t iconTriangles = 0;
  for (const auto& s : mesh.sections())
    if (s.texture == &resources().icons().bitmap()) iconTriangles += s.indexCount / 3;
  EXPECT_EQ(iconTriangles, 4u);
}

TEST_F(Labels, AutoSizeFitsTheRectangleAndAlphaFadesColourSpansToo) {
  Label& l = label("YOU ARE AMAZING!", {300, 80});
  l.setAutoSize(true, 10, 120);
  l.mesh();
  EXPECT_TRUE(l.layoutResult().fits);
  EXPECT_LE(l.layoutResult().size.x, 300);
  EXPECT_LT(l.shownFontSize(), 120);
  EXPECT_GT(l.shownFontSize(), 20);

  Label& c = label("<color=#FFFF00>5</color> left", {300, 80});
  c.setAlpha(0.5f);
  const auto& verts = c.mesh().vertices();
  ASSERT_FALSE(verts.empty());
  EXPECT_EQ(verts.front().color, (Color32{255, 255, 0, 128}));
  EXPECT_EQ(verts.back().color, (Color32{255, 255, 255, 128}));
}

TEST_F(Labels, OutlineIsDrawnUnderTheLetters) {
  Label& l = label("100", {300, 100});
  l.setOutline(5, Color(0, 0, 0, 1));
  const auto& v = l.mesh().vertices();
  ASSERT_EQ(v.size(), 6u * 4u);
  EXPECT_EQ(v.front().color, (Color32{0, 0, 0, 255}));
  EXPECT_EQ(v.back().color, (Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace plat
