#include "UiFixture.h"

#include <functional>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasRenderable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"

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

// A still canvas keeps its draw list; every kind of change below it builds the list again, and
// what is drawn is then what a fresh build gives. Changes that do not reach the canvas's own
// space (the canvas itself moving, an object elsewhere) build nothing.
TEST_F(CanvasUpload, TheDrawListIsBuiltAgainOnlyWhenSomethingBelowTheCanvasChanged) {
  struct Parts {
    RectTransform* panel;  // a masked panel with a stretched backing and two boxes
    RectTransform* left;
    RectTransform* right;
    Graphic* backing;
    GameObject* elsewhere;
  };
  struct Case {
    const char* what;
    std::function<void(Scene&, Canvas&, Parts&)> change;
    bool builds;
  };
  const Case cases[] = {
      {"moving a box",
       [](Scene&, Canvas&, Parts& p) {
         p.left->setAnchoredPosition({-60, 30});
       },
       true},
      {"a new colour",
       [](Scene&, Canvas&, Parts& p) {
         p.backing->setColor(Color{1, 0, 0, 1});
       },
       true},
      {"a box deactivated",
       [](Scene&, Canvas&, Parts& p) { p.right->gameObject().setActive(false); }, true},
      {"a graphic disabled",
       [](Scene&, Canvas&, Parts& p) {
         p.right->gameObject().getComponent<Graphic>()->setEnabled(false);
       },
       true},
      {"the boxes swapped in order",
       [](Scene&, Canvas&, Parts& p) { p.right->transform().setSiblingIndex(0); }, true},
      {"a box taken out of the canvas",
       [](Scene&, Canvas&, Parts& p) { p.right->transform().setParent(nullptr); }, true},
      {"a box added",
       [](Scene& s, Canvas&, Parts& p) {
         RectTransform& rt = makeUiObject(s, "added", &p.panel->transform());
         rt.place({.5f, .5f}, {10, 10});
         rt.gameObject().addComponent<Graphic>();
       },
       true},
      {"a box destroyed", [](Scene& s, Canvas&, Parts& p) { s.destroy(p.left->gameObject()); },
       true},
      {"the panel resized (its backing stretches)",
       [](Scene&, Canvas&, Parts& p) {
         p.panel->setSizeDelta({500, 300});
       },
       true},
      {"the mask switched off",
       [](Scene&, Canvas&, Parts& p) {
         p.panel->gameObject().getComponent<RectMask>()->setEnabled(false);
       },
       true},
      {"the canvas itself moved",
       [](Scene&, Canvas& c, Parts&) {
         c.transform().setLocalPosition({5, 6, 7});
       },
       false},
      {"an object elsewhere moved",
       [](Scene&, Canvas&, Parts& p) {
         p.elsewhere->transform().setLocalPosition({1, 2, 3});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas& canvas = makeCanvas(scene_, c.what, CanvasMode::kWorld);
    canvas.gameObject().getComponent<RectTransform>()->setSize({800, 800});
    Parts p{};
    p.panel = &make("panel", &canvas.transform());
    p.panel->place({.5f, .5f}, {400, 400});
    p.panel->gameObject().addComponent<RectMask>();
    RectTransform& backing = make("backing", &p.panel->transform());
    backing.stretchToParent();
    p.backing = &backing.gameObject().addComponent<Graphic>();
    p.left = &make("left", &p.panel->transform());
    p.left->place({.25f, .5f}, {50, 50});
    p.left->gameObject().addComponent<Graphic>().setColor(Color{0, 1, 0, 1});
    p.right = &make("right", &p.panel->transform());
    p.right->place({.75f, .5f}, {50, 50});
    p.right->gameObject().addComponent<Graphic>().setColor(Color{0, 0, 1, 1});
    p.elsewhere = &scene_.createObject("elsewhere");
    frame();
    frame();
    CanvasRenderable& r = drawn(canvas);
    const uint64_t lists = r.listBuilds();
    frame();
    EXPECT_EQ(r.listBuilds(), lists) << "a still canvas";
    c.change(scene_, canvas, p);
    frame();
    EXPECT_EQ(r.listBuilds() > lists, c.builds);
    CanvasDrawList fresh;
    canvas.buildDrawList(fresh);
    EXPECT_EQ(r.drawList().indices, fresh.indices);
    ASSERT_EQ(r.drawList().vertices.size(), fresh.vertices.size());
    for (size_t i = 0; i < fresh.vertices.size(); ++i) {
      EXPECT_EQ(r.drawList().vertices[i].position, fresh.vertices[i].position) << i;
      EXPECT_TRUE(r.drawList().vertices[i].color == fresh.vertices[i].color) << i;
    }
    ASSERT_EQ(r.drawList().commands.size(), fresh.commands.size());
    for (size_t i = 0; i < fresh.commands.size(); ++i)
      EXPECT_EQ(r.drawList().commands[i].clipped, fresh.commands[i].clipped) << i;
    scene_.destroy(canvas.gameObject());
    scene_.destroy(*p.elsewhere);
    frame();
  }
}

// The rectangle a child works out follows its parent's size, its own changes and a new parent,
// though it is kept between calls.
TEST_F(CanvasUpload, AKeptRectangleFollowsEveryChangeAboveIt) {
  RectTransform& outer = make("outer");
  outer.place({.5f, .5f}, {400, 200});
  RectTransform& inner = make("inner", &outer.transform());
  inner.stretchToParent();
  RectTransform& leaf = make("leaf", &inner.transform());
  leaf.setAnchors({0, 0}, {.5f, 1});
  leaf.setSizeDelta({0, 0});
  EXPECT_EQ(leaf.rect().size(), glm::vec2(200, 200));
  outer.setSizeDelta({600, 100});
  EXPECT_EQ(leaf.rect().size(), glm::vec2(300, 100));
  inner.setSizeDelta({-100, 0});
  EXPECT_EQ(leaf.rect().size(), glm::vec2(250, 100));
  RectTransform& other = make("other");
  other.place({.5f, .5f}, {80, 40});
  inner.transform().setParent(&other.transform(), false);
  EXPECT_EQ(leaf.rect().size(), glm::vec2(-10, 40));
  leaf.setAnchors({0, 0}, {1, 1});
  EXPECT_EQ(leaf.rect().size(), glm::vec2(-20, 40));
}

}  // namespace
}  // namespace plat
