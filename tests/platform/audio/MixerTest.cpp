#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/audio/Mixer.h"

namespace plat {
namespace {

// A slow mixer makes frame counts easy to read: 1000 frames a second.
constexpr int kRate = 1000;

AudioClip constantClip(float value, int frames, int rate = kRate) {
  return AudioClip("const", rate, std::vector<float>(frames, value));
}

class MixerTest : public ::testing::Test {
 protected:
  // Renders `frames` frames and returns the left channel (and the right in right_).
  std::vector<float> render(int frames) {
    std::vector<float> out(2 * frames, 123.0f);  // garbage: render must overwrite
    mixer_.render(out.data(), frames);
    std::vector<float> left(frames);
    right_.assign(frames, 0.0f);
    for (int i = 0; i < frames; ++i) {
      left[i] = out[2 * i];
      right_[i] = out[2 * i + 1];
    }
    return left;
  }

  static int soundingFrames(const std::vector<float>& samples) {
    int n = 0;
    for (float s : samples) n += std::fabs(s) > 1e-6f;
    return n;
  }

  Mixer mixer_{MixerConfig{kRate, 4}};
  std::vector<float> right_;
};

TEST_F(MixerTest, VoiceIsBusyUntilItsClipEndsThenFallsSilent) {
  const AudioClip clip = constantClip(0.5f, 100);
  mixer_.play(0, clip);
  EXPECT_TRUE(mixer_.isPlaying(0));

  std::vector<float> first = render(60);
  EXPECT_TRUE(mixer_.isPlaying(0));
  EXPECT_FLOAT_EQ(first[0], 0.5f);
  EXPECT_FLOAT_EQ(right_[59], 0.5f);

  std::vector<float> rest = render(60);
  EXPECT_FALSE(mixer_.isPlaying(0));
  EXPECT_EQ(soundingFrames(first) + soundingFrames(rest), 100);
  EXPECT_FLOAT_EQ(rest.back(), 0.0f);
}

TEST_F(MixerTest, LoopKeepsPlayingAcrossTheSeamUntilStopped) {
  std::vector<float> ramp(100);
  for (int i = 0; i < 100; ++i) ramp[i] = 0.1f + 0.004f * i;
  const AudioClip clip("ramp", kRate, ramp);
  mixer_.play(1, clip, {.loop = true});

  std::vector<float> out = render(350);
  EXPECT_TRUE(mixer_.isPlaying(1));
  EXPECT_EQ(soundingFrames(out), 350);
  EXPECT_FLOAT_EQ(out[250], ramp[50]);  // wrapped twice, same place in the clip

  mixer_.stop(1);
  EXPECT_FALSE(mixer_.isPlaying(1));
  out = render(20);
  EXPECT_FLOAT_EQ(out.back(), 0.0f);
}

TEST_F(MixerTest, VolumeIsClampedToZeroOne) {
  struct Case {
    float volume;
    float heard;
  };
  const Case cases[] = {
      {0.25f, 0.25f},
      {1.0f, 1.0f},
      {3.0f, 1.0f},
      {-1.0f, 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
      {std::numeric_limits<float>::infinity(), 0.0f},
  };
  const AudioClip clip = constantClip(0.5f, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    mixer_.play(0, clip, {.volume = c.volume});
    EXPECT_FLOAT_EQ(render(10)[5], 0.5f * c.heard);
    // Volume changed while playing glides to the clamped value within one buffer.
    mixer_.setVolume(0, c.volume * 0.5f);
    std::vector<float> out = render(10);
    EXPECT_NEAR(out.back(), 0.5f * Mixer::clampVolume(c.volume * 0.5f), 1e-6f);
    mixer_.stop(0);
    render(10);
  }
}

TEST_F(MixerTest, PitchAndClipRateSetTheLength) {
  struct Case {
    int clipRate;
    float pitch;
    int frames;
  };
  const Case cases[] = {
      {kRate, 1.0f, 100},
      {kRate, 2.0f, 50},
      {kRate, 0.5f, 200},
      // A clip made at another rate keeps its duration: it is resampled, not sped up.
      {2 * kRate, 1.0f, 100},
      {kRate / 2, 1.0f, 100},
      {2 * kRate, 2.0f, 50},
      {kRate, 1000.0f, 7},  // clamped to 16x
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clipRate << " Hz at pitch " << c.pitch);
    const AudioClip clip = constantClip(0.5f, c.clipRate / 10, c.clipRate);  // 0.1 s
    mixer_.play(2, clip, {.pitch = c.pitch});
    EXPECT_EQ(soundingFrames(render(400)), c.frames);
    EXPECT_FALSE(mixer_.isPlaying(2));
  }
}

TEST_F(MixerTest, ResamplingInterpolatesBetweenSamples) {
  const AudioClip clip("steps", kRate, {0.0f, 0.4f, 0.2f, 0.6f});
  mixer_.play(0, clip, {.pitch = 0.5f});
  const std::vector<float> out = render(8);
  const float expected[] = {0.0f, 0.2f, 0.4f, 0.3f, 0.2f, 0.4f, 0.6f, 0.3f};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6f) << "frame " << i;
}

TEST_F(MixerTest, StopAndRestartRampDownInsteadOfCutting) {
  const AudioClip loud = constantClip(0.5f, 1000);
  const AudioClip quiet = constantClip(1e-7f, 1000);
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart" : "stop");
    mixer_.play(0, loud);
    render(10);
    if (restart)
      mixer_.play(0, quiet);
    else
      mixer_.stop(0);
    const std::vector<float> out = render(10);
    EXPECT_GT(out[0], 0.2f);  // no hard cut to zero
    for (int i = 1; i < 10; ++i) EXPECT_LE(out[i], out[i - 1] + 1e-7f);
    EXPECT_LT(out[6], 1e-4f);  // and gone within a few milliseconds
    EXPECT_EQ(mixer_.isPlaying(0), restart);
    mixer_.stop(0);
    render(10);
  }
}

TEST_F(MixerTest, FadeOutStopEndsTheVoiceAfterTheFade) {
  const AudioClip clip = constantClip(0.5f, 1000);
  mixer_.play(0, clip);
  render(10);
  mixer_.stop(0, 0.1f);  // 100 frames
  std::vector<float> out = render(200);
  EXPECT_NEAR(out[50], 0.25f, 0.01f);
  EXPECT_EQ(soundingFrames(out), 100);
}

TEST_F(MixerTest, PanSendsAMonoClipLeftOrRight) {
  const AudioClip clip = constantClip(0.5f, 100);
  struct Case {
    float pan, left, right;
  };
  for (const Case& c : {Case{-1.0f, 0.5f, 0.0f}, Case{0.0f, 0.5f, 0.5f}, Case{0.5f, 0.25f, 0.5f},
                        Case{9.0f, 0.0f, 0.5f}}) {
    SCOPED_TRACE(c.pan);
    mixer_.play(0, clip, {.pan = c.pan});
    EXPECT_FLOAT_EQ(render(5)[4], c.left);
    EXPECT_FLOAT_EQ(right_[4], c.right);
    mixer_.stop(0);
    render(10);
  }
}

TEST_F(MixerTest, MusicVoiceHasItsOwnBusAndLoops) {
  const AudioClip tune = constantClip(0.25f, 30);
  const AudioClip blip = constantClip(0.125f, 1000);
  mixer_.play(mixer_.musicVoice(), tune, {.loop = true});
  mixer_.play(0, blip);
  mixer_.setBusVolume(AudioBus::Music, 0.0f);
  render(10);  // the bus glides down over one buffer
  EXPECT_FLOAT_EQ(render(10)[5], 0.125f);
  mixer_.setBusVolume(AudioBus::Music, 1.0f);
  mixer_.setBusVolume(AudioBus::Effects, 0.0f);
  render(10);
  EXPECT_FLOAT_EQ(render(100)[95], 0.25f);
  EXPECT_TRUE(mixer_.isPlaying(mixer_.musicVoice()));
}

TEST_F(MixerTest, FadeInRisesFromSilence) {
  const AudioClip clip = constantClip(0.5f, 1000);
  mixer_.play(mixer_.musicVoice(), clip, {.loop = true, .fadeIn = 0.1f});
  const std::vector<float> out = render(200);
  EXPECT_LT(out[0], 0.01f);
  EXPECT_NEAR(out[50], 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(out[150], 0.5f);
}

TEST_F(MixerTest, PileUpsAreSqueezedBelowFullScaleNotCut) {
  // Each voice adds 0.25; the knee sits at 0.75.
  const AudioClip clip = constantClip(0.25f, 100);
  float previous = 0.0f;
  for (int voices = 1; voices <= mixer_.musicVoice() + 1; ++voices) {
    SCOPED_TRACE(voices);
    for (int v = 0; v < voices; ++v) mixer_.play(v, clip);
    const float heard = render(10)[5];
    if (voices <= 3)
      EXPECT_FLOAT_EQ(heard, 0.25f * voices);
    else
      EXPECT_LT(heard, 0.25f * voices);
    EXPECT_GT(heard, previous);  // louder stays louder
    EXPECT_LT(heard, 1.0f);
    previous = heard;
    mixer_.stopAll();
    render(10);
  }
  mixer_.setMasterVolume(0.5f);
  for (int v = 0; v < 4; ++v) mixer_.play(v, clip);
  EXPECT_FLOAT_EQ(render(10)[5], 0.5f);
}

TEST_F(MixerTest, BadRequestsAreIgnored) {
  const AudioClip clip = constantClip(0.5f, 100);
  const AudioClip empty("empty", kRate, {});
  mixer_.play(-1, clip);
  mixer_.play(mixer_.musicVoice() + 1, clip);
  mixer_.stop(99);
  mixer_.setPitch(-5, 2.0f);
  mixer_.play(0, empty);
  EXPECT_FALSE(mixer_.isPlaying(0));
  EXPECT_FALSE(mixer_.isPlaying(-1));
  EXPECT_EQ(soundingFrames(render(50)), 0);

  EXPECT_THROW(Mixer(MixerConfig{0, 4}), std::invalid_argument);
  EXPECT_THROW(Mixer(MixerConfig{kRate, 0}), std::invalid_argument);
  EXPECT_THROW(AudioClip("bad", 0, {}), std::invalid_argument);
}

TEST_F(MixerTest, FullQueueDropsCommandsAndSaysSo) {
  // Nothing renders, so nothing drains: a play that does not fit must not read as playing.
  const AudioClip clip = constantClip(0.5f, 100);
  for (int i = 0; i < 1024; ++i) mixer_.setPan(1, 0.0f);
  EXPECT_EQ(mixer_.droppedCommands(), 0u);
  mixer_.play(0, clip);
  EXPECT_EQ(mixer_.droppedCommands(), 1u);
  EXPECT_FALSE(mixer_.isPlaying(0));
  render(10);
  mixer_.play(0, clip);
  EXPECT_TRUE(mixer_.isPlaying(0));
}

// Moving voices on without mixing keeps the same books as mixing them: every play ends in the
// same buffer, whatever its pitch, fades, loop or stop.
TEST(MixerAdvance, EndsEveryPlayInTheSameBufferAsRendering) {
  struct Case {
    const char* name;
    PlayParams params;
    int stopAtBuffer;  // -1: never stopped
    float fadeOut;
  };
  const Case cases[] = {
      {"plain", {}, -1, 0.0f},
      {"odd pitch", {.pitch = 1.37f}, -1, 0.0f},
      {"slow pitch", {.pitch = 0.31f}, -1, 0.0f},
      {"fade in", {.fadeIn = 0.05f}, -1, 0.0f},
      {"loop cut", {.loop = true}, 9, 0.0f},
      {"loop faded out", {.pitch = 1.7f, .loop = true}, 5, 0.08f},
      {"faded out early", {.fadeIn = 0.01f}, 1, 0.03f},
  };
  const AudioClip clip = constantClip(0.2f, 137);
  const AudioClip other = constantClip(0.1f, 61);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer mixed(MixerConfig{kRate, 2}), kept(MixerConfig{kRate, 2});
    std::vector<float> out(2 * 32);
    for (Mixer* m : {&mixed, &kept}) {
      m->play(0, clip, c.params);
      m->play(1, other, {.pitch = 0.9f});
    }
    for (int buffer = 0; buffer < 40; ++buffer) {
      if (buffer == c.stopAtBuffer)
        for (Mixer* m : {&mixed, &kept}) m->stop(0, c.fadeOut);
      if (buffer == 20)  // a restart on a voice that ended
        for (Mixer* m : {&mixed, &kept}) m->play(1, other, {.pitch = 1.1f});
      mixed.render(out.data(), 32);
      kept.advance(32);
      for (int v = 0; v < 2; ++v)
        ASSERT_EQ(kept.isPlaying(v), mixed.isPlaying(v)) << "voice " << v << " buffer " << buffer;
    }
    EXPECT_FALSE(kept.isPlaying(0));
    EXPECT_FALSE(kept.isPlaying(1));
  }
}

}  // namespace
}  // namespace plat
