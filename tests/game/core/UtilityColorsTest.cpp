#include <gtest/gtest.h>

#include "game/core/Utility.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/tween/Tweens.h"

namespace bakery {
namespace {

const plat::Color kNeutral{0.9f, 0.8f, 0.7f, 1.0f};
const plat::Color kMint{0.81f, 0.92f, 0.85f, 1.0f};
const plat::Color kBrick{0.78f, 0.33f, 0.24f, 1.0f};

class UtilityColors : public ::testing::Test {
 protected:
  UtilityColors() {
    scene.provide<plat::Tweens>(tweens);
    scene.provide(drawer);
    loop.addSystem(tweens);
    renderer = &object.addComponent<plat::MeshRenderer>(nullptr, plat::Material::lit(kNeutral));
    renderer->setSharedMaterials({plat::Material::lit(kNeutral), plat::Material::lit(kBrick)});
  }
  plat::Scene scene;
  plat::GameLoop loop{scene};
  plat::Tweens tweens{16};
  plat::Renderer drawer{scene, nullptr};
  plat::GameObject& object = scene.createObject("floor");
  plat::MeshRenderer* renderer = nullptr;
};

TEST_F(UtilityColors, ReplaceTouchesOnlyTheMatchingColourAndSkipsNull) {
  Utility::replaceColors({renderer, nullptr}, kNeutral, kMint);
  EXPECT_EQ(renderer->materials()[0]->getColor("_Color"), kMint);
  EXPECT_EQ(renderer->materials()[1]->getColor("_Color"), kBrick);
  Utility::setColor(renderer, kBrick);
  EXPECT_EQ(renderer->materials()[0]->getColor("_Color"), kBrick);
}

TEST_F(UtilityColors, PrepareToFlashTurnsTheEmissionOnInEveryMaterial) {
  Utility::prepareToFlash(renderer);
  EXPECT_TRUE(renderer->materials()[0]->isKeywordEnabled("_EMISSION"));
  EXPECT_TRUE(renderer->materials()[1]->isKeywordEnabled("_EMISSION"));
  Utility::prepareToFlash(nullptr);
}

TEST_F(UtilityColors, FlashFadesFromWhiteAfterItsDelayAndStopsWithItsTarget) {
  plat::GameObject& child = scene.createObject("crust", &object.transform());
  auto* inner = &child.addComponent<plat::MeshRenderer>(nullptr, plat::Material::lit(kBrick));
  Utility::flash(object, tweens, 0.1f, 0.2f);
  loop.runSteps(5);  // 0.1 s: the delay
  loop.runSteps(5);  // halfway through the fade, which eases out
  const float t = renderer->materials()[0]->getFloat("_ShnIntense");
  EXPECT_GT(t, 0.0f);
  EXPECT_LT(t, 0.5f);
  EXPECT_TRUE(renderer->materials()[1]->isKeywordEnabled("_EMISSION"));
  EXPECT_FLOAT_EQ(inner->materials()[0]->getFloat("_ShnIntense"), t);
  loop.runSteps(10);
  EXPECT_FLOAT_EQ(renderer->materials()[0]->getFloat("_ShnIntense"), 0.0f);

  Utility::flash(object, tweens, 0.0f, 1.0f);
  scene.destroy(object);
  loop.runSteps(3);  // the tween goes with its target, touching nothing
  EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
}  // namespace bakery
