#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MusicLoop.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/WavWriter.h"

namespace plat {
namespace {

float rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0.0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / count));
}

// Clips are made once for the whole suite; they are what every test below looks at.
const ClipLibrary& bank() {
  static const ClipLibrary library = [] {
    ClipLibrary l;
    SoundBank::synthesiseAll(l);
    return l;
  }();
  return library;
}

class SoundBankClip : public ::testing::TestWithParam<std::string_view> {
 protected:
  const AudioClip& clip() const { return *bank().find(GetParam()); }
  bool isMusic() const { return GetParam() == SoundBank::kMusic; }
};

TEST_P(SoundBankClip, IsShortSoftAndCentred) {
  const AudioClip& c = clip();
  ASSERT_EQ(c.sampleRate(), SoundBank::kSampleRate);
  if (isMusic())
    EXPECT_NEAR(c.duration(), MusicLoop::seconds(), 1e-3f);
  else
    EXPECT_TRUE(c.duration() >= 0.03f && c.duration() <= 2.0f) << c.duration() << " s";

  const std::vector<float>& s = c.samples();
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
  // Well below full scale, yet audible.
  EXPECT_LE(c.peak(), 0.4f);
  EXPECT_GE(c.peak(), 0.15f);
  double mean = 0.0;
  for (float v : s) mean += v;
  EXPECT_LT(std::fabs(mean / s.size()), 2e-3) << "DC offset";
}

TEST_P(SoundBankClip, StartsAndEndsWithoutAClick) {
  const std::vector<float>& s = clip().samples();
  if (isMusic()) {
    // The loop's seam must be no rougher than the music itself.
    float roughest = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i)
      roughest = std::max(roughest, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), roughest);
    return;
  }
  EXPECT_LT(std::fabs(s.front()), 1e-3f);
  EXPECT_LT(std::fabs(s.back()), 1e-3f);
  const std::size_t ms = SoundBank::kSampleRate / 1000;
  EXPECT_LT(rms(s, s.size() - ms, ms), 0.01f) << "still loud at the very end";
}

INSTANTIATE_TEST_SUITE_P(All, SoundBankClip, ::testing::ValuesIn(SoundBank::names()),
                         [](const auto& info) { return std::string(info.param); });

TEST(SoundBank, EveryNameIsInTheLibraryAndUnknownNamesThrow) {
  EXPECT_EQ(bank().size(), SoundBank::names().size());
  for (std::string_view name : SoundBank::names()) EXPECT_NE(bank().find(name), nullptr) << name;
  EXPECT_EQ(bank().find("kazoo"), nullptr);
  try {
    SoundBank::make("kazoo");
    FAIL() << "expected a throw";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("kazoo"), std::string::npos);
  }
}

TEST(SoundBank, OtherRatesKeepTheDurations) {
  for (std::string_view name : {SoundBank::kCoin, SoundBank::kMusic}) {
    const AudioClip c = SoundBank::make(name, 44100);
    EXPECT_EQ(c.sampleRate(), 44100);
    EXPECT_NEAR(c.duration(), bank().find(name)->duration(), 1e-3f) << name;
  }
}

TEST(ClipLibrary, ReplacingANameKeepsTheOldClipReadable) {
  ClipLibrary l;
  const AudioClip& first = l.add(AudioClip("a", 1000, {0.5f}));
  const AudioClip& second = l.add(AudioClip("a", 1000, {0.25f}));
  EXPECT_EQ(l.find("a"), &second);
  EXPECT_FLOAT_EQ(first.samples()[0], 0.5f);  // a voice may still read it
  EXPECT_EQ(l.size(), 1u);
}

// Writes every clip under the build folder (build/<dir>/audio_dump), where a developer can listen
// to them, and checks that what was written reads back as the clip.
TEST(WavWriter, DumpsEveryClipAsPlayableWav) {
  // BAKERY_AUDIO_DUMP=<folder> puts them elsewhere.
  const char* asked = std::getenv("BAKERY_AUDIO_DUMP");
  const std::filesystem::path dir = asked && *asked
                                        ? std::filesystem::path(asked)
                                        : std::filesystem::path(BAKERY_BINARY_DIR) / "audio_dump";
  std::filesystem::create_directories(dir);
  for (std::string_view name : SoundBank::names()) {
    const AudioClip& c = *bank().find(name);
    const std::string path = (dir / (std::string(name) + ".wav")).string();
    const auto written = WavWriter::write(path, c);
    ASSERT_TRUE(written) << written.error();

    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(bytes.size(), 44 + 2 * c.frames()) << name;
    auto u32 = [&](std::size_t at) {
      return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
             uint32_t(bytes[at + 3]) << 24;
    };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    EXPECT_EQ(u32(24), uint32_t(c.sampleRate()));
    EXPECT_EQ(u32(40), 2 * c.frames());
    // The loudest sample survives the trip to 16 bits.
    std::size_t loudest = 0;
    for (std::size_t i = 0; i < c.frames(); ++i)
      if (std::fabs(c.samples()[i]) > std::fabs(c.samples()[loudest])) loudest = i;
    const int16_t stored = int16_t(bytes[44 + 2 * loudest] | bytes[45 + 2 * loudest] << 8);
    EXPECT_NEAR(stored / 32767.0f, c.samples()[loudest], 1.0f / 32767.0f) << name;
  }
}

TEST(WavWriter, UnwritablePathIsReportedNotThrown) {
  const auto written = WavWriter::write("/nonexistent-dir/x.wav", AudioClip("x", 1000, {0.1f}));
  EXPECT_FALSE(written);
  EXPECT_NE(written.error().find("/nonexistent-dir/x.wav"), std::string::npos) << written.error();
}

}  // namespace
}  // namespace plat
