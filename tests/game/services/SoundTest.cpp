/*
 * Plays sound effects and music through a silent audio system and checks channel use step by step.
 * An effect's play() asks the manager for a channel, the manager starts that channel's
 * AudioSource, and the ticks that come through Movers run its time down until the channel is free
 * again. The Sound fixture wires this up for effects, and MusicTest adds a music object to it.
 * Tests read two views of the same channel: the manager's own busy state and whether the source is
 * really playing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/save/Database.h"
#include "game/services/GameSounds.h"
#include "game/services/Music.h"
#include "game/services/SFX.h"
#include "game/services/SFXManagerSO.h"
#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundBank.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"

namespace bakery {
namespace {

// A level with the tick dispatcher, a silent audio system and a sound object of three
// sources, stepped one fixed step (0.02 s) a frame. Effects last 5 steps.
class Sound : public ::testing::Test {
 protected:
  static constexpr int kChannels = 3;

  // The services are provided before the components that need them: adding Move to a scene without
  // Movers throws. The sources are added before SFX because it takes the list of them as its
  // channels.
  Sound() {
    scene.provide(audio);
    scene.provide<Movers>(movers);
    loop.addSystem(audio);
    status.load();
    scene.createObject("Move").addComponent<Move>();
    auto& obj = scene.createObject("SFX");
    std::vector<plat::AudioSource*> sources;
    for (int i = 0; i < kChannels; ++i) sources.push_back(&obj.addComponent<plat::AudioSource>());
    sfx = &obj.addComponent<SFX>(manager, sources);
    obj.setActive(true);
    // The clip is far longer than the effect's 0.1 s, so a channel becomes free because the
    // effect's time has run out and not because the samples have.
    clip = &audio.clips().add(plat::AudioClip("long", 48000, std::vector<float>(48000 * 4, 0.1f)));
    effect.audioClips = {clip};
    effect.time = 0.1f;
    effect.sfxManager = &manager;
  }
  ~Sound() override { loop.removeSystem(audio); }

  // Counts by the manager's bookkeeping, whereas sounding() asks the AudioSource itself. A cancel
  // has to change both.
  int busy() const {
    int n = 0;
    for (const Channel& c : manager.channels()) n += c.playing() ? 1 : 0;
    return n;
  }
  bool sounding(int channel) const {
    return manager.channels()[static_cast<size_t>(channel)].source->isPlaying();
  }

  plat::AudioSystem audio{{.voices = 8, .device = {.silent = true}, .synthesise = false}};
  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock;
  GameStatusSO status{db, clock};
  Movers movers;
  plat::Scene scene;
  plat::GameLoop loop{scene};
  SFXManagerSO manager{&status, 7};
  SFX* sfx = nullptr;
  const plat::AudioClip* clip = nullptr;
  SoundEffectSO effect{"test"};
};

// With a length of five steps, a play-again request at step 3 holds the channel until step 8, so
// it is busy at 7 and free at 10. In the loop rule the requests at 2 and 3 together earn one
// replay, which starts when the first play ends at 5 and is over well before 20.
TEST_F(Sound, RepeatedRequestsFollowTheEffectsRule) {
  struct Case {
    const char* what;
    SecondPlay rule;
    std::vector<int> playAt;  // steps at which the effect is asked for
    int checkAt;              // step at which it is looked at
    int starts;               // sources started by then
    int busy;                 // channels busy then
  };
  const Case cases[] = {
      {"skip: a second request within the time is ignored", SecondPlay::Skip, {0, 2}, 3, 1, 1},
      {"skip: the channel is free after the time", SecondPlay::Skip, {0, 2}, 7, 1, 0},
      {"skip: a request after the time plays again", SecondPlay::Skip, {0, 7}, 8, 2, 1},
      {"play again: restarts and keeps the channel longer", SecondPlay::PlayAgain, {0, 3}, 7, 2, 1},
      {"play again: free a whole time after the restart", SecondPlay::PlayAgain, {0, 3}, 10, 2, 0},
      {"loop: one more play when the first ends", SecondPlay::Loop, {0, 2, 3}, 7, 2, 1},
      {"loop: only one more, however often asked", SecondPlay::Loop, {0, 2, 3}, 20, 2, 0},
      {"overlap: a second channel", SecondPlay::Overlap, {0, 1}, 2, 2, 2},
      {"overlap: dropped when every channel is busy", SecondPlay::Overlap, {0, 0, 0, 0}, 1, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager.cancelAll();
    loop.runSteps(1);
    // The start counter is not reset by cancelAll, so each case measures the difference from here.
    const uint64_t before = manager.starts();
    effect.ifAlreadyPlaying = c.rule;
    for (int step = 0; step <= c.checkAt; ++step) {
      // Requests are made before the step is run, and no step follows the last one. A case checked
      // at 7 has therefore run exactly seven steps since the requests at 0.
      for (int at : c.playAt)
        if (at == step) effect.play();
      if (step < c.checkAt) loop.runSteps(1);
    }
    EXPECT_EQ(manager.starts() - before, static_cast<uint64_t>(c.starts));
    EXPECT_EQ(busy(), c.busy);
  }
}

// Switching the sound off blocks new starts, including a repeat of the effect already playing, but
// does not cut off the busy channel. Seven steps are more than its five, so it is free by then,
// and switching the sound back on lets the next request start.
TEST_F(Sound, SoundOffPlaysNothingButBusyChannelsRunOut) {
  effect.play();
  status.toggleSound();
  ASSERT_FALSE(status.sound());
  SoundEffectSO other{"other"};
  other.audioClips = {clip};
  other.sfxManager = &manager;
  other.play();
  effect.play();
  EXPECT_EQ(manager.starts(), 1u);
  EXPECT_EQ(busy(), 1);
  loop.runSteps(7);
  EXPECT_EQ(busy(), 0);
  status.toggleSound();
  other.play();
  EXPECT_EQ(manager.starts(), 2u);
}

// The first play starts at step 0 and replays follow at 5, 10, 15 and 20, which makes five starts
// within 23 steps. Cancelling frees the channel without waiting for a step and ends the
// repetition.
TEST_F(Sound, LoopUntilCanceledReplaysEveryTimeUntilCancelled) {
  effect.loopUntilCanceled = true;
  effect.time = 0.1f;
  effect.play();
  loop.runSteps(23);  // at least four more plays of five steps each
  EXPECT_EQ(manager.starts(), 5u);
  EXPECT_EQ(busy(), 1);
  effect.cancel();
  EXPECT_EQ(busy(), 0);
  EXPECT_FALSE(sounding(0));
  loop.runSteps(20);
  EXPECT_EQ(manager.starts(), 5u);
}

// Two overlapping plays take channels 0 and 1. One cancel frees and silences channel 0, and the
// second play goes on both in the bookkeeping and in the source.
TEST_F(Sound, CancelStopsOnlyTheFirstChannelOfTheEffect) {
  effect.ifAlreadyPlaying = SecondPlay::Overlap;
  effect.play();
  effect.play();
  ASSERT_EQ(busy(), 2);
  ASSERT_TRUE(sounding(0) && sounding(1));
  effect.cancel();
  EXPECT_FALSE(manager.channels()[0].playing());
  EXPECT_TRUE(manager.channels()[1].playing());
  EXPECT_FALSE(sounding(0));
  EXPECT_TRUE(sounding(1));
}

// The pitch may fall anywhere between the two limits, so it is checked as a range and not as a
// value.
TEST_F(Sound, PicksPitchAndVolumeInTheirRangesAndClampsVolume) {
  effect.ifAlreadyPlaying = SecondPlay::Overlap;
  effect.minimumPitch = 0.8f;
  effect.maximumPitch = 1.2f;
  effect.play();  // the default volume range 3..3 is loud: the source takes 1
  const plat::AudioSource& s = *manager.channels()[0].source;
  EXPECT_GE(s.pitch(), 0.8f);
  EXPECT_LE(s.pitch(), 1.2f);
  EXPECT_FLOAT_EQ(s.volume(), 1.0f);
}

TEST_F(Sound, AnEffectWithoutClipsHoldsNoChannel) {
  SoundEffectSO empty{"empty"};
  empty.sfxManager = &manager;
  empty.play();
  EXPECT_EQ(busy(), 0);
  EXPECT_EQ(manager.starts(), 0u);
}

// Toggling on leaves running effects alone; toggling off cancels both of them at once, with no
// step in between.
TEST_F(Sound, SfxToggleOffCancelsEveryChannel) {
  effect.ifAlreadyPlaying = SecondPlay::Overlap;
  effect.play();
  effect.play();
  sfx->toggle(true);
  EXPECT_EQ(busy(), 2);
  sfx->toggle(false);
  EXPECT_EQ(busy(), 0);
  EXPECT_FALSE(sounding(0) || sounding(1));
}

// The new object has one source, so the channel count drops from three to one. If both sound
// objects still ticked the manager, three steps would count as six and use up the effect's five;
// being busy after three and free after seven shows a single tick per step.
TEST_F(Sound, ANewSoundObjectTakesOverWithoutDoubleTicking) {
  auto& obj = scene.createObject("SFX2");
  auto& source = obj.addComponent<plat::AudioSource>();
  obj.addComponent<SFX>(manager, std::vector<plat::AudioSource*>{&source});
  obj.setActive(true);
  EXPECT_EQ(manager.channelCount(), 1);
  effect.play();
  loop.runSteps(3);  // ticked once per step, it is still busy
  EXPECT_EQ(busy(), 1);
  loop.runSteps(4);
  EXPECT_EQ(busy(), 0);
}

// The clips are synthesised before GameSounds is built from the library. Finding each effect by
// its name must return that same object, so two effects sharing a name would fail here.
TEST(GameSoundsTest, EveryEffectHasItsSynthesisedClip) {
  plat::ClipLibrary clips;
  plat::SoundBank::synthesiseAll(clips, 8000);
  SFXManagerSO manager;
  GameSounds sounds(manager, clips);
  for (const auto& e : sounds.all()) {
    SCOPED_TRACE(e->name);
    ASSERT_EQ(e->audioClips.size(), 1u);
    EXPECT_FALSE(e->audioClips[0]->empty());
    EXPECT_EQ(e->sfxManager, &manager);
    EXPECT_GT(e->time, 0.0f);
    EXPECT_EQ(sounds.find(e->name), e.get());
  }
  EXPECT_TRUE(sounds.purchaseTick().loopUntilCanceled);
  EXPECT_EQ(sounds.find("no such sound"), nullptr);
}

class MusicTest : public Sound {
 protected:
  // The object is created with the current status, so a test that wants the music setting off has
  // to change it before calling this.
  Music& makeMusic() {
    auto& obj = scene.createObject("Music");
    auto& source = obj.addComponent<plat::AudioSource>(plat::AudioBus::Music);
    auto& music = obj.addComponent<Music>(source, clip, &status);
    obj.setActive(true);
    return music;
  }
};

// Toggling acts on the source directly: no step is run between the call and the check.
TEST_F(MusicTest, FollowsTheMusicSetting) {
  Music& music = makeMusic();
  loop.runSteps(1);
  EXPECT_TRUE(music.playing());
  music.toggle(false);
  EXPECT_FALSE(music.playing());
  music.toggle(true);
  EXPECT_TRUE(music.playing());
}

TEST_F(MusicTest, StaysQuietWhenMusicIsOff) {
  status.toggleMusic();
  Music& music = makeMusic();
  loop.runSteps(1);
  EXPECT_FALSE(music.playing());
}

}  // namespace
}  // namespace bakery
