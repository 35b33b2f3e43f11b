#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/characters/Character.h"
#include "content/characters/CharacterLook.h"
#include "content/levels/GameRun.h"
#include "game/services/Music.h"
#include "game/world/World.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// The Main level as the app runs it, on a display or none.
struct MainRun : testsupport::GameLevel {
  explicit MainRun(plat::EngineOptions::Display display)
      : GameLevel({.display = display, .seed = 5}) {
    if (started()) steps(100);
  }
  plat::GameObject* player() { return world() ? world()->currentPlayer() : nullptr; }
};

// The baker's jump: a trigger starts it and the short clip's end (an exit time) hands over to
// the next state. With no display the graph still runs on game time, but no bone moves; on a
// display the same steps pose the bones.
TEST(HeadlessQuiet, TheBakersAnimationGraphRunsWithoutPosingWhenNothingIsDrawn) {
  struct Case {
    plat::EngineOptions::Display display;
    bool posed;
  };
  for (const Case c : {Case{plat::EngineOptions::Display::None, false},
                       Case{plat::EngineOptions::Display::Offscreen, true}}) {
    SCOPED_TRACE(c.posed ? "offscreen" : "headless");
    MainRun run(c.display);
    if (!run.started()) GTEST_SKIP() << run.error();
    auto* anims = run.scene().service<plat::AnimationSystem>();
    ASSERT_NE(anims, nullptr);
    EXPECT_EQ(anims->headless(), !c.posed);
    plat::GameObject* player = run.player();
    ASSERT_NE(player, nullptr);
    auto* animator = player->getComponent<plat::Animator>();
    ASSERT_NE(animator, nullptr);
    plat::Transform* arm = player->transform().find("ArmL");
    ASSERT_NE(arm, nullptr);

    animator->setTrigger("StartJump");
    const glm::quat before = arm->localRotation();
    run.steps(2);
    EXPECT_TRUE(animator->isInState("StartJump")) << animator->currentStateName();
    EXPECT_GT(animator->normalizedTime(), 0.0f);
    // 0.25 s of clip, then its exit time moves the graph on.
    run.steps(20);
    EXPECT_FALSE(animator->isInState("StartJump")) << animator->currentStateName();
    EXPECT_FALSE(animator->isTriggerSet("StartJump"));
    EXPECT_EQ(arm->localRotation() != before || animator->inTransition(), c.posed);
  }
}

// With no display and no sound device the mixer mixes nothing, yet each voice keeps its time:
// an effect ends when its clip does, a loop sounds until it is stopped, a source's nominal busy
// time runs on game steps, and the level's music keeps looping.
TEST(HeadlessQuiet, SoundsKeepTheirTimeWhenNothingIsMixed) {
  MainRun run(plat::EngineOptions::Display::None);
  ASSERT_TRUE(run.started()) << run.error();
  auto* audio = run.scene().service<plat::AudioSystem>();
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->device().heard());
  const plat::AudioClip* bell = audio->clip(plat::SoundBank::kOvenBell);
  ASSERT_NE(bell, nullptr);
  auto& source = run.scene().createObject("Probe").addComponent<plat::AudioSource>();
  source.setClip(bell);
  const float step = run.scene().time().fixedDeltaTime;
  auto stepsFor = [&](float seconds) { return static_cast<int>(seconds / step); };

  ASSERT_TRUE(source.playFor(0.1f));
  run.steps(stepsFor(0.1f) - 1);
  EXPECT_TRUE(source.busy());
  EXPECT_TRUE(source.isPlaying());
  run.steps(2);
  EXPECT_FALSE(source.busy());
  // The clip ends within a step and an audio buffer of its length.
  run.steps(stepsFor(bell->duration() - 0.1f) - 2);
  EXPECT_TRUE(source.isPlaying());
  run.steps(stepsFor(0.1f));
  EXPECT_FALSE(source.isPlaying());

  source.setLoop(true);
  ASSERT_TRUE(source.play());
  run.steps(stepsFor(3.0f * bell->duration()));
  EXPECT_TRUE(source.isPlaying());
  source.stop();
  EXPECT_FALSE(source.isPlaying());

  auto* music = run.first<bakery::Music>();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->playing());
}

// On a display, a character no camera sees keeps its graph going unposed, and is posed as soon
// as it comes into view.
TEST(HeadlessQuiet, ACharacterOutOfEveryViewIsNotPosed) {
  MainRun run(plat::EngineOptions::Display::Offscreen);
  if (!run.started()) GTEST_SKIP() << run.error();
  plat::GameObject* player = run.player();
  ASSERT_NE(player, nullptr);
  plat::GameObject& far = Character::build(run.scene(), CharacterLook::baker(), "Far");
  far.transform().setPosition(player->transform().position() + glm::vec3(0, -500, 0));
  auto* animator = far.getComponent<plat::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->setTrigger("Dance");  // moves every limb
  plat::Transform* leg = far.transform().find("LegL");
  ASSERT_NE(leg, nullptr);
  const glm::quat rest = leg->localRotation();

  run.steps(10);
  EXPECT_TRUE(animator->isInState("Dance")) << animator->currentStateName();
  EXPECT_GT(animator->normalizedTime(), 0.0f);
  EXPECT_EQ(leg->localRotation(), rest) << "posed out of every view";

  far.transform().setPosition(player->transform().position());
  run.steps(10);
  EXPECT_TRUE(animator->isInState("Dance"));
  EXPECT_NE(leg->localRotation(), rest) << "not posed in view";
}

}  // namespace
}  // namespace content
