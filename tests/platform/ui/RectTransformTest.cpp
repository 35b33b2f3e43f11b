#include "UiFixture.h"

namespace plat {
namespace {

struct LayoutCase {
  const char* name;
  glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  glm::vec2 size;              // expected rect size
  glm::vec2 localPosition;     // expected origin in the parent's space
  glm::vec2 corner0, corner2;  // expected bottom-left and top-right, in the parent's space
};

// The parent is 400 x 200 with its pivot at the centre, so its rect is (-200,-100)..(200,100).
const LayoutCase kCases[] = {
    {"centred",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {100, 50},
     {0, 0},
     {100, 50},
     {0, 0},
     {-50, -25},
     {50, 25}},
    {"centred, moved",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {100, 50},
     {10, -20},
     {100, 50},
     {10, -20},
     {-40, -45},
     {60, 5}},
    {"bottom-left corner, pivot bottom-left",
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {5, 5},
     {100, 50},
     {-195, -95},
     {-195, -95},
     {-95, -45}},
    {"top-right corner, pivot top-right",
     {1, 1},
     {1, 1},
     {1, 1},
     {100, 50},
     {-5, -5},
     {100, 50},
     {195, 95},
     {95, 45},
     {195, 95}},
    {"top-left, pivot centre",
     {0, 1},
     {0, 1},
     {.5f, .5f},
     {100, 50},
     {60, -30},
     {100, 50},
     {-140, 70},
     {-190, 45},
     {-90, 95}},
    {"stretched fully",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {0, 0},
     {0, 0},
     {400, 200},
     {0, 0},
     {-200, -100},
     {200, 100}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {-40, -20},
     {0, 0},
     {360, 180},
     {0, 0},
     {-180, -90},
     {180, 90}},
    {"stretched across the top, pivot top",
     {0, 1},
     {1, 1},
     {.5f, 1},
     {0, 60},
     {0, -10},
     {400, 60},
     {0, 90},
     {-200, 30},
     {200, 90}},
    {"left half, pivot left",
     {0, 0},
     {.5f, 1},
     {0, .5f},
     {0, 0},
     {0, 0},
     {200, 200},
     {-200, 0},
     {-200, -100},
     {0, 100}},
};

class RectLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectLayout, FollowsAnchorsPivotAndSizeDelta) {
  const LayoutCase& c = GetParam();
  RectTransform& parent = make("parent");
  parent.place({.5f, .5f}, {400, 200}, {300, 700});
  RectTransform& child = make("child", &parent.transform());
  child.setAnchors(c.anchorMin, c.anchorMax);
  child.setPivot(c.pivot);
  child.setSizeDelta(c.sizeDelta);
  child.setAnchoredPosition(c.anchored);

  EXPECT_EQ(child.size(), c.size);
  EXPECT_EQ(glm::vec2(child.transform().localPosition()), c.localPosition);
  const auto corners = child.localCorners();
  EXPECT_EQ(glm::vec2(corners[0]) + c.localPosition, c.corner0);
  EXPECT_EQ(glm::vec2(corners[2]) + c.localPosition, c.corner2);
  // World corners: the parent sits at (300, 700) in the canvas, which sits at the world origin.
  const auto world = child.worldCorners();
  EXPECT_EQ(glm::vec2(world[0]), c.corner0 + glm::vec2(300, 700));
  EXPECT_EQ(glm::vec2(world[2]), c.corner2 + glm::vec2(300, 700));
}

INSTANTIATE_TEST_SUITE_P(Cases, RectLayout, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(UiFixture, AnchoredPositionSurvivesParentResizeAndReparenting) {
  RectTransform& parent = make("parent");
  parent.place({.5f, .5f}, {400, 200});
  RectTransform& child = make("child", &parent.transform());
  child.place({1, 1}, {50, 50}, {-10, -10});
  EXPECT_EQ(glm::vec2(child.transform().localPosition()), glm::vec2(190, 90));

  parent.setSize({600, 400});
  EXPECT_EQ(child.anchoredPosition(), glm::vec2(-10, -10));
  EXPECT_EQ(glm::vec2(child.transform().localPosition()), glm::vec2(290, 190));

  // A template is built on its own and then put under its window, keeping its local pose:
  // its layout must hold in the new parent.
  RectTransform& loose = makeUiObject(scene_, "loose", nullptr);
  loose.place({0, 1}, {80, 40}, {20, -20});
  loose.transform().setParent(&parent.transform(), false);
  EXPECT_EQ(loose.anchoredPosition(), glm::vec2(20, -20));
  // Its top-left corner: the parent's (-300, 200) plus the offset.
  EXPECT_EQ(glm::vec2(loose.worldCorners()[1]), glm::vec2(-280, 180));
}

TEST_F(UiFixture, PlacingTheTransformDirectlyBecomesTheAnchoredPosition) {
  RectTransform& parent = make("parent");
  parent.place({.5f, .5f}, {400, 200}, {100, 0});
  RectTransform& child = make("child", &parent.transform());
  child.place({0, 0}, {10, 10});
  child.transform().setPosition({100, 0, 5});  // the parent's centre, 5 deep
  EXPECT_EQ(child.anchoredPosition3D(), glm::vec3(200, 100, 5));
  // Keeping the world pose across a re-parent keeps it on screen.
  child.transform().setParent(&canvas_.transform(), true);
  EXPECT_EQ(glm::vec2(child.transform().position()), glm::vec2(100, 0));
}

TEST_F(UiFixture, SetSizeUnderStretchedAnchorsAdjustsTheDelta) {
  RectTransform& parent = make("parent");
  parent.place({.5f, .5f}, {400, 200});
  RectTransform& child = make("child", &parent.transform());
  child.setAnchors({0, 0}, {1, 0.5f});
  child.setSize({300, 300});
  EXPECT_EQ(child.sizeDelta(), glm::vec2(-100, 200));
  EXPECT_EQ(child.size(), glm::vec2(300, 300));
}

TEST_F(UiFixture, CameraCanvasFollowsTheScreenAndFitsTheView) {
  EXPECT_EQ(canvas_.gameObject().getComponent<RectTransform>()->size(), glm::vec2(1080, 2400));
  screen_.setSize(540, 1200);
  canvas_.layout();
  EXPECT_EQ(canvas_.gameObject().getComponent<RectTransform>()->size(), glm::vec2(540, 1200));
  // At depth 10 behind a 40 degree view, the visible height is 2 tan(20) x 10.
  canvas_.fitToView(40.0f, 10.0f);
  const auto corners = canvas_.gameObject().getComponent<RectTransform>()->worldCorners();
  EXPECT_NEAR(corners[2].y - corners[0].y, 2 * std::tan(glm::radians(20.0f)) * 10, 1e-4);
  EXPECT_NEAR(corners[0].z, 10, 1e-5);
}

}  // namespace
}  // namespace plat
