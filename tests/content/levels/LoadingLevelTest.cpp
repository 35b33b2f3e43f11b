#include <map>

#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// The share of the picture taken by its most common colour.
float commonestShare(const plat::Image& image) {
  std::map<uint32_t, int> counts;
  int most = 0, total = 0;
  for (int y = 0; y < image.height; y += 4)
    for (int x = 0; x < image.width; x += 4) {
      const auto p = image.pixel(x, y);
      const uint32_t key = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
      most = std::max(most, ++counts[key]);
      ++total;
    }
  return total ? static_cast<float>(most) / static_cast<float>(total) : 1.0f;
}

TEST(LoadingLevel, TheAppsFirstFramesShowTheLoadingScreenThenTheGameOpens) {
  ScratchFolder dir;
  testsupport::GameLevel app({.dataDir = dir.path().string()}, {.name = "Loading"});
  if (!app.started()) GTEST_SKIP() << app.error();
  for (int frame = 1; frame <= 3; ++frame) {
    app.steps(1);
    const plat::Image shot = app.shot();
    ASSERT_FALSE(shot.empty());
    // A blank screen is one colour; the sky's gradient, the badge and the words are many.
    EXPECT_LT(commonestShare(shot), 0.5f) << "frame " << frame;
  }
  app.picture("loading-first-frames.png");
  EXPECT_EQ(app.scene().levelName(), "Loading");
  app.steps(55);  // the bar fills over one second
  EXPECT_EQ(app.scene().levelName(), "Main");
  EXPECT_NE(app.world(), nullptr);
}

}  // namespace
}  // namespace content
