#include "UiFixture.h"

#include "platform/render/Renderer.h"
#include "platform/ui/CanvasRenderable.h"
#include "platform/ui/Label.h"

namespace plat {
namespace {

// Canvases drawn by the null renderer: what reaches the GPU, counted without one.
class CanvasUpload : public UiFixture {
 protected:
  CanvasUpload() { loop_.addSystem(renderer_); }

  Label& label(Canvas& canvas, const std::string& text) {
    RectTransform& rt = make("label", &canvas.transform());
    rt.place({.5f, .5f}, {600, 120});
    auto& l = rt.gameObject().addComponent<Label>();
    l.setText(text);
    return l;
  }
  CanvasRenderable& drawn(Canvas& c) { return *c.gameObject().getComponent<CanvasRenderable>(); }
  const Texture* glyphTexture(CanvasRenderable& r) {
    for (const auto& cmd : r.drawList().commands)
      if (cmd.texture) return resources().textures().textureOf(*cmd.texture);
    return nullptr;
  }
};

TEST_F(CanvasUpload, AStillCanvasBuildsItsMeshOnce) {
  Label& l = label(canvas_, "coins 12");
  frame();
  const uint64_t built = drawn(canvas_).meshBuilds();
  EXPECT_GE(built, 1u);
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(drawn(canvas_).meshBuilds(), built);
  l.setText("coins 13");
  frame();
  EXPECT_EQ(drawn(canvas_).meshBuilds(), built + 1);
  // Moving an element changes the list too.
  l.gameObject().getComponent<RectTransform>()->setAnchoredPosition({0, 40});
  frame();
  EXPECT_EQ(drawn(canvas_).meshBuilds(), built + 2);
}

TEST_F(CanvasUpload, CanvasesShareOneTexturePerGlyphPageUpdatedByRegion) {
  if (!resources().font()) GTEST_SKIP() << "no font: text draws as boxes";
  Canvas& other = makeCanvas(scene_, "Other", CanvasMode::kWorld);
  other.gameObject().getComponent<RectTransform>()->setSize({800, 400});
  label(canvas_, "A");
  Label& second = label(other, "B");
  frame();
  const Texture* a = glyphTexture(drawn(canvas_));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(glyphTexture(drawn(other)), a);
  a->markUploaded();  // as a GPU would after drawing the frame
  // A glyph never drawn before goes into the page: only its rectangle is to upload.
  second.setText("B 鼹");
  frame();
  const Texture* b = glyphTexture(drawn(other));
  ASSERT_EQ(b, a);
  EXPECT_FALSE(b->fullyDirty());
  EXPECT_GT(b->dirty().w, 0);
  EXPECT_LT(b->dirty().w * b->dirty().h, b->width() * b->height() / 16);
}

}  // namespace
}  // namespace plat
