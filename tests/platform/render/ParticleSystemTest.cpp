#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

ParticleSettings burstOf(int n) {
  ParticleSettings s;
  s.duration = 1.0f;
  s.bursts = {{0.0f, n}};
  s.lifetimeMin = s.lifetimeMax = 0.5f;
  s.gravity = glm::vec3(0.0f);
  s.speedMin = s.speedMax = 2.0f;
  s.shape = ParticleSettings::Shape::Cone;
  s.coneAngle = 0.0f;
  s.radius = 0.0f;
  return s;
}

class ParticlesTest : public ::testing::Test {
 protected:
  ParticleSystem& make(const ParticleSettings& s) {
    GameObject& o = scene_.createObject("Sparks");
    return o.addComponent<ParticleSystem>(s);
  }
  Scene scene_;
  Renderer renderer_{scene_, nullptr};
  ParticlesTest() { scene_.provide(renderer_); }
};

TEST_F(ParticlesTest, BurstsFireOncePerCycleAndParticlesDieOfAge) {
  ParticleSystem& p = make(burstOf(12));
  EXPECT_FALSE(p.isAlive());
  p.play();
  p.simulate(0.1f);
  EXPECT_EQ(p.particleCount(), 12u);
  p.simulate(0.3f);
  EXPECT_EQ(p.particleCount(), 12u);
  p.simulate(0.2f);  // 0.6 s old: past the half-second life
  EXPECT_EQ(p.particleCount(), 0u);
  p.simulate(0.5f);  // the cycle ends without looping
  EXPECT_FALSE(p.isPlaying());
  EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticlesTest, LoopingRateStopAndTheCap) {
  ParticleSettings s = burstOf(0);
  s.bursts.clear();
  s.looping = true;
  s.rate = 20.0f;
  s.lifetimeMin = s.lifetimeMax = 10.0f;
  s.maxParticles = 30;
  ParticleSystem& p = make(s);
  p.play();
  for (int i = 0; i < 10; ++i) p.simulate(0.05f);
  EXPECT_EQ(p.particleCount(), 10u);  // 20 a second for half a second
  for (int i = 0; i < 100; ++i) p.simulate(0.05f);
  EXPECT_EQ(p.particleCount(), 30u);  // never past the cap
  EXPECT_TRUE(p.isPlaying());
  p.stop();
  p.simulate(0.05f);
  EXPECT_EQ(p.particleCount(), 30u);  // the living finish their lives
  EXPECT_TRUE(p.isAlive());
  p.stop(true);
  EXPECT_FALSE(p.isAlive());
}

TEST_F(ParticlesTest, WorldSpaceStaysBehindLocalSpaceMovesWithTheTransform) {
  for (bool world : {true, false}) {
    ParticleSettings s = burstOf(1);
    s.worldSpace = world;
    s.speedMin = s.speedMax = 0.0f;
    ParticleSystem& p = make(s);
    p.play();
    p.simulate(0.01f);
    p.transform().setPosition({5, 0, 0});
    p.simulate(0.01f);
    const float x = p.bounds().center.x;
    EXPECT_NEAR(x, world ? 0.0f : 5.0f, 1e-4f) << (world ? "world" : "local");
  }
}

TEST_F(ParticlesTest, VelocityGravityColourAndSizeOverLife) {
  ParticleSettings s = burstOf(1);
  s.lifetimeMin = s.lifetimeMax = 1.0f;
  s.gravity = {0, -2.0f, 0};
  s.sizeMin = s.sizeMax = 1.0f;
  s.sizeStart = 1.0f;
  s.sizeEnd = 0.0f;
  s.colorOverLife = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
  ParticleSystem& p = make(s);
  p.play();
  for (int i = 0; i < 50; ++i) p.simulate(0.01f);  // half a life
  const auto& q = p.particles().front();
  // Launched up, slowed by gravity (born during the first step, so one step less of it).
  EXPECT_NEAR(q.velocity.y, 2.0f - 2.0f * 0.49f, 1e-3f);
  EXPECT_NEAR(p.colorOf(q).a, 0.5f, 0.02f);
  EXPECT_NEAR(p.sizeOf(q), 0.5f, 0.02f);
}

// Without GL the renderer still culls, sorts, batches and counts the same way.
TEST(NullRendererTest, CullsAndCountsWithoutGl) {
  Scene scene;
  Renderer renderer(scene, nullptr);
  scene.provide(renderer);
  EXPECT_FALSE(renderer.hasGl());
  GameObject& cam = scene.createObject("Camera");
  cam.transform().setPosition({0, 0, -5});
  cam.addComponent<Camera>();
  auto mesh = Shapes::boxMesh(glm::vec3(1));
  auto mat = Material::lit(Color::white());
  for (float x : {-1.0f, 0.0f, 1.0f, 100.0f}) {
    GameObject& o = scene.createObject("Box");
    o.transform().setPosition({x, 0, 0});
    o.addComponent<MeshRenderer>(mesh, mat);
  }
  GameObject& hidden = scene.createObject("Hidden");
  hidden.addComponent<MeshRenderer>(mesh, mat).setEnabled(false);
  renderer.render();
  EXPECT_EQ(renderer.stats().visible, 3);
  EXPECT_EQ(renderer.stats().culled, 1);
  EXPECT_EQ(renderer.stats().drawCalls, 2);  // the sky and one instanced batch
  EXPECT_EQ(renderer.stats().triangles, 36);
  EXPECT_TRUE(renderer.readPixels().empty());
  EXPECT_EQ(renderer.screenWidth(), 540);
}

}  // namespace
}  // namespace plat
