#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

// A scene with a silent two-voice audio system, stepped one fixed step (0.02 s) a frame.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    scene.provide(audio);
    loop.addSystem(audio);
  }
  ~AudioSourceTest() override { loop.removeSystem(audio); }

  const AudioClip& clip(float seconds) {
    const int frames = static_cast<int>(seconds * audio.mixer().sampleRate());
    return audio.clips().add(AudioClip("c" + std::to_string(frames), audio.mixer().sampleRate(),
                                       std::vector<float>(frames, 0.1f)));
  }
  AudioSource& source(AudioBus bus = AudioBus::Effects) {
    return scene.createObject("sfx").addComponent<AudioSource>(bus);
  }

  std::vector<std::string> log;
  AudioSystem audio{{.voices = 2, .device = {.silent = true}, .synthesise = false},
                    [this](std::string_view line) { log.emplace_back(line); }};
  Scene scene;
  GameLoop loop{scene};
};

TEST_F(AudioSourceTest, BusyLastsTheNominalTimeNotTheClip) {
  struct Case {
    const char* what;
    float clipSeconds, nominal;
    int steps;
    bool busy, sounding;
  };
  const Case cases[] = {
      {"short clip, long nominal: still busy after the clip", 0.05f, 0.5f, 10, true, false},
      {"short clip, long nominal: free at the nominal end", 0.05f, 0.5f, 26, false, false},
      {"long clip, short nominal: free while it sounds", 2.0f, 0.1f, 6, false, true},
      {"plain play is never busy", 2.0f, 0.0f, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioSource& s = source();
    s.setClip(&clip(c.clipSeconds));
    ASSERT_TRUE(s.playFor(c.nominal));
    EXPECT_EQ(s.busy(), c.nominal > 0.0f);
    loop.runSteps(c.steps);
    EXPECT_EQ(s.busy(), c.busy);
    EXPECT_EQ(s.isPlaying(), c.sounding);
    scene.destroy(s.gameObject());
    loop.runSteps(1);
  }
}

TEST_F(AudioSourceTest, SettersClampAndReachTheVoiceWhilePlaying) {
  AudioSource& s = source();
  s.setClip(&clip(1.0f));
  s.setVolume(3.0f);  // the game's default effect volume
  s.setPitch(0.0f);
  s.setPan(-7.0f);
  EXPECT_FLOAT_EQ(s.volume(), 1.0f);
  EXPECT_FLOAT_EQ(s.pitch(), Mixer::kMinPitch);
  EXPECT_FLOAT_EQ(s.pan(), -1.0f);

  // Double pitch while playing: a one-second clip ends after about half a second.
  s.setPitch(1.0f);
  ASSERT_TRUE(s.play());
  s.setPitch(2.0f);
  loop.runSteps(24);
  EXPECT_TRUE(s.isPlaying());
  loop.runSteps(3);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, InactiveSourcesDoNotPlayAndDisablingGivesTheVoiceBack) {
  AudioSource& s = source();
  s.setClip(&clip(1.0f));
  s.setEnabled(false);
  EXPECT_FALSE(s.play());
  EXPECT_EQ(audio.freeVoices(), 2);

  s.setEnabled(true);
  ASSERT_TRUE(s.playFor(0.5f));
  EXPECT_EQ(audio.freeVoices(), 1);
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(s.busy());
  EXPECT_EQ(audio.freeVoices(), 2);

  s.gameObject().setActive(true);
  ASSERT_TRUE(s.play());
  scene.destroy(s.gameObject());
  loop.runSteps(1);
  EXPECT_EQ(audio.freeVoices(), 2);
}

TEST_F(AudioSourceTest, RunningOutOfVoicesLeavesTheExtraSourceSilent) {
  const AudioClip& c = clip(1.0f);
  AudioSource* sources[] = {&source(), &source(), &source()};
  for (AudioSource* s : sources) s->setClip(&c);
  EXPECT_TRUE(sources[0]->play());
  EXPECT_TRUE(sources[1]->play());
  EXPECT_FALSE(sources[2]->play());
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("every voice"), std::string::npos);
  // No voice left for one-shots either, until a source lets go.
  EXPECT_FALSE(audio.playOneShot(c));
  sources[0]->setEnabled(false);
  EXPECT_TRUE(audio.playOneShot(c));
  EXPECT_FALSE(audio.playOneShot(c));  // that voice now sounds
}

TEST_F(AudioSourceTest, NoSourceWithoutClipOrSystem) {
  AudioSource& noClip = source();
  EXPECT_FALSE(noClip.play());

  Scene bare;  // provides no audio system: the source fails as it is made, not when it plays
  EXPECT_THROW(bare.createObject("lonely").addComponent<AudioSource>(), std::logic_error);
}

TEST_F(AudioSourceTest, MusicLoopsOnItsOwnVoiceUntilSwitchedOff) {
  AudioSource& music = source(AudioBus::Music);
  music.setClip(&clip(0.1f));
  music.setLoop(true);
  ASSERT_TRUE(music.play());
  EXPECT_EQ(audio.freeVoices(), 2);  // effects keep all theirs
  loop.runSteps(50);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(audio.musicPlaying());
  music.gameObject().setActive(false);
  EXPECT_FALSE(audio.musicPlaying());

  audio.playMusic(clip(0.3f));
  loop.runSteps(50);
  EXPECT_TRUE(audio.musicPlaying());
  audio.stopMusic();
  EXPECT_FALSE(audio.musicPlaying());
}

}  // namespace
}  // namespace plat
