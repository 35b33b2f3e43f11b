#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/base/Rotations.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Image.h"
#include "tests/content/production/BakeryCorner.h"

namespace content {
namespace {

using testing::BakeryCorner;

TEST(BakeryCorner, TheBakerEmptiesPanAfterPanForAMinute) {
  BakeryCorner c(plat::EngineOptions::Display::None);
  ASSERT_TRUE(c.engine.started()) << c.engine.error();
  const glm::vec3 dropSpot{2.5f, 0, -2.0f};
  int steps = 0;
  int trips = 0;
  // A minute of play: fill the stack at the pan, carry it away, hand it over, come back.
  while (steps < 3000) {
    const int before = static_cast<int>(c.engine.scene().time().stepCount);
    c.walkTo(c.deliverySpot(), 200);
    for (int i = 0; i < 60 && !c.stack->isPackFull(); ++i) c.steps(1);
    c.walkTo(dropSpot, 300);
    c.stack->drop(dropSpot, nullptr, 0, 0, 0.3f, 1, [](bakery::Dropable& d, bool) { d.vanish(); },
                  {});
    c.steps(30);
    ++trips;
    steps += static_cast<int>(c.engine.scene().time().stepCount) - before;
  }
  EXPECT_GE(trips, 3);
  EXPECT_GE(c.record.pans, 8) << "a minute of steady work empties many pans";
  EXPECT_EQ(c.db.load<bakery::BakeryTileStatus>("wt", 0).pans, c.record.pans)
      << "every completed pan is saved with the floor";
  EXPECT_TRUE(c.record.goldUnlocked) << "the first step came with the fifth pan";
}

TEST(BakeryCorner, PictureOfTheBakerCarryingAStackInFrontOfTheOven) {
  BakeryCorner c(plat::EngineOptions::Display::Offscreen);
  if (!c.engine.started()) GTEST_SKIP() << c.engine.error();
  // Collect a pan and a half, step down in front of the oven and turn to the right.
  c.walkTo(c.deliverySpot(), 200);
  c.steps(120);
  c.walkTo(c.deliverySpot() + glm::vec3(-0.9f, 0, -1.7f), 200);
  c.walkTo(c.player->transform().position() + glm::vec3(0.3f, 0, 0), 40);
  c.steps(30);
  ASSERT_GE(c.stack->collectedItems(), 6);

  plat::CameraRig rig = plat::CameraRig::create(c.engine.scene());
  // The game's camera: behind and above, looking down.
  const glm::vec3 target = c.player->transform().position() + glm::vec3(0.3f, 0.8f, 1.0f);
  rig.root->transform().setRotation(plat::math::quatFromEuler({40.0f, 0, 0}));
  rig.root->transform().setPosition(target + glm::vec3(0, 4.2f, -5.0f));
  for (int i = 0; i < 3; ++i) c.engine.engine().frame(1.0 / 60.0);
  const plat::Image picture = c.engine.shot();
  c.engine.picture("production-carry.png");
  // Not one flat colour: the oven, the baker and the goods are all there.
  const auto first = picture.pixel(0, 0);
  int differing = 0;
  for (int y = 0; y < picture.height; y += 8)
    for (int x = 0; x < picture.width; x += 8) differing += picture.pixel(x, y) != first;
  EXPECT_GT(differing, 500);
}

}  // namespace
}  // namespace content
