#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace plat {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_.empty())
      unsetenv(name_);
    else
      setenv(name_, old_.c_str(), 1);
  }

 private:
  const char* name_;
  std::string old_;
};

TEST(AudioDevice, DummyDriverPullsFromTheMixerOnItsOwnThread) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  std::vector<std::string> log;
  AudioDevice device({}, [&](std::string_view line) { log.emplace_back(line); });
  ASSERT_FALSE(device.silent()) << (log.empty() ? "" : log.back());
  EXPECT_EQ(device.driver(), "dummy");

  Mixer mixer(MixerConfig{device.sampleRate(), 4});
  const AudioClip clip("blip", device.sampleRate(),
                       std::vector<float>(device.sampleRate() / 50, 0.1f));  // 20 ms
  device.attach(&mixer);
  mixer.play(0, clip);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (mixer.isPlaying(0) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(mixer.isPlaying(0)) << "the audio thread never reached the clip's end";
  device.attach(nullptr);  // from here the mixer may go away
}

TEST(AudioDevice, NoDriverMeansASilentDeviceThatStillAdvancesTheMixer) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  std::vector<std::string> log;
  AudioDevice device({.sampleRate = 1000}, [&](std::string_view line) { log.emplace_back(line); });
  EXPECT_TRUE(device.silent());
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("running silent"), std::string::npos) << log.back();

  Mixer mixer(MixerConfig{device.sampleRate(), 4});
  const AudioClip clip("blip", 1000, std::vector<float>(100, 0.1f));
  device.attach(&mixer);
  mixer.play(0, clip);
  device.pump(0.05);
  EXPECT_TRUE(mixer.isPlaying(0));
  device.setPaused(true);  // in the background time does not reach the voices
  device.pump(1.0);
  EXPECT_TRUE(mixer.isPlaying(0));
  device.setPaused(false);
  device.pump(0.06);
  EXPECT_FALSE(mixer.isPlaying(0));
}

}  // namespace
}  // namespace plat
