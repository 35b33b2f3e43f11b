#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderable.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// Whether what a canvas draws is what a fresh build of its list gives.
::testing::AssertionResult drawsItsCurrentState(plat::Canvas& canvas,
                                                const plat::CanvasRenderable& drawn) {
  plat::CanvasDrawList fresh;
  canvas.buildDrawList(fresh);
  const plat::CanvasDrawList& list = drawn.drawList();
  if (list.indices != fresh.indices || list.vertices.size() != fresh.vertices.size() ||
      list.commands.size() != fresh.commands.size())
    return ::testing::AssertionFailure() << "a list of another shape";
  // A canvas turning to face a camera moves its elements' world poses with it: their place in
  // the canvas comes out the same up to rounding.
  for (size_t i = 0; i < fresh.vertices.size(); ++i)
    if (glm::distance(list.vertices[i].position, fresh.vertices[i].position) > 1e-3f ||
        !(list.vertices[i].color == fresh.vertices[i].color) ||
        list.vertices[i].uv != fresh.vertices[i].uv)
      return ::testing::AssertionFailure()
             << "vertex " << i << " is stale: at " << list.vertices[i].position.x << ","
             << list.vertices[i].position.y << ", now " << fresh.vertices[i].position.x << ","
             << fresh.vertices[i].position.y;
  return ::testing::AssertionSuccess();
}

// The Main level drawn as the game draws it: a canvas whose elements stand still keeps its draw
// list from frame to frame, and every canvas, the changing ones included, draws what it holds
// now, through the first minute of play.
TEST(CanvasRebuild, TheMainLevelBuildsOnlyTheListsOfCanvasesThatChanged) {
  testsupport::GameLevel game({.seed = 5});
  if (!game.started()) GTEST_SKIP() << "no offscreen GL: " << game.error();
  game.steps(100);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::map<const plat::CanvasRenderable*, uint64_t> before;
    for (plat::CanvasRenderable* r : game.all<plat::CanvasRenderable>(true))
      before[r] = r->listBuilds();
    constexpr int kFrames = 25;
    game.steps(kFrames);
    int drawn = 0, still = 0;
    for (plat::CanvasRenderable* r : game.all<plat::CanvasRenderable>(true)) {
      plat::Canvas* canvas = r->gameObject().getComponent<plat::Canvas>();
      if (!canvas || !canvas->isActiveAndEnabled() || !before.count(r)) continue;
      ++drawn;
      if (r->listBuilds() - before[r] < kFrames / 2) ++still;
      EXPECT_TRUE(drawsItsCurrentState(*canvas, *r)) << r->gameObject().name();
    }
    EXPECT_GT(drawn, 3);
    EXPECT_GE(still * 2, drawn) << "most canvases stand still most of the time";
    game.steps(150);
  }
}

}  // namespace
}  // namespace content
