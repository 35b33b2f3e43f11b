#include "platform/audio/SoundBank.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/audio/MusicLoop.h"
#include "platform/audio/SynthBuffer.h"

namespace plat {

namespace {

using Hz = float;
Hz note(float midi) {
  return SynthBuffer::midiToHz(midi);
}

// Quiet ticks and clicks sit lower than chimes and jingles; nothing comes near full scale.
constexpr float kSoft = 0.22f;
constexpr float kMedium = 0.3f;
constexpr float kBright = 0.35f;

// Tone colours.
constexpr Partial kBell[] = {
    {1.0f, 1.0f, 1.0f}, {2.0f, 0.45f, 1.8f}, {2.76f, 0.3f, 2.5f}, {5.4f, 0.1f, 4.0f}};
constexpr Partial kMallet[] = {{1.0f, 1.0f, 1.0f}, {4.0f, 0.2f, 4.0f}, {10.0f, 0.04f, 8.0f}};
constexpr Partial kSoftSquare[] = {{1.0f, 1.0f, 1.0f}, {3.0f, 0.2f, 1.5f}, {5.0f, 0.07f, 2.0f}};
constexpr Partial kBrightTone[] = {
    {1.0f, 1.0f, 1.0f}, {2.0f, 0.4f, 1.4f}, {3.0f, 0.18f, 2.0f}, {4.0f, 0.08f, 2.6f}};

AudioClip click(int rate) {
  SynthBuffer b(rate, 0.045f);
  b.tone(0.0f, 0.045f, 1800.0f, 1.0f, {0.0008f, 0.008f, 0.01f},
         {{1.0f, 1.0f, 1.0f}, {2.7f, 0.3f, 2.0f}}, 1300.0f);
  b.noise(0.0f, 0.01f, 0.25f, {0.0005f, 0.003f, 0.004f}, 3000.0f, 5000.0f, 0.8f, 11u);
  b.finish(kSoft, 0.0008f);
  return std::move(b).toClip(std::string(SoundBank::kClick));
}

AudioClip pop(int rate) {
  // A bubble pop: a quick upward blip.
  SynthBuffer b(rate, 0.12f);
  b.tone(0.0f, 0.12f, 420.0f, 1.0f, {0.002f, 0.035f, 0.03f},
         {{1.0f, 1.0f, 1.0f}, {2.0f, 0.15f, 2.0f}}, 980.0f);
  b.finish(kMedium);
  return std::move(b).toClip(std::string(SoundBank::kPop));
}

AudioClip pluck(int rate) {
  SynthBuffer b(rate, 0.3f);
  b.pluck(0.0f, 0.3f, note(79), 1.0f, 0.993f);  // G5
  b.finish(kMedium);
  return std::move(b).toClip(std::string(SoundBank::kPluck));
}

AudioClip scoop(int rate) {
  SynthBuffer b(rate, 0.2f);
  b.noise(0.0f, 0.2f, 1.0f, {0.04f, 0.0f, 0.1f}, 500.0f, 2600.0f, 2.5f, 7u);
  b.tone(0.0f, 0.18f, 300.0f, 0.35f, {0.03f, 0.08f, 0.06f}, {{1.0f, 1.0f, 1.0f}}, 720.0f);
  b.finish(kMedium);
  return std::move(b).toClip(std::string(SoundBank::kScoop));
}

AudioClip cashRegister(int rate) {
  // "Ka": a short metallic rattle; "ching": two bell strikes a fourth apart.
  SynthBuffer b(rate, 0.75f);
  b.noise(0.0f, 0.04f, 0.5f, {0.001f, 0.012f, 0.01f}, 2500.0f, 4000.0f, 3.0f, 3u);
  b.tone(0.03f, 0.7f, note(91), 0.7f, {0.002f, 0.22f, 0.15f}, kBell);  // G6
  b.tone(0.09f, 0.66f, note(96), 0.6f, {0.002f, 0.25f, 0.2f}, kBell);  // C7
  b.finish(kBright);
  return std::move(b).toClip(std::string(SoundBank::kCashRegister));
}

AudioClip coin(int rate) {
  SynthBuffer b(rate, 0.42f);
  b.tone(0.0f, 0.08f, note(83), 0.8f, {0.002f, 0.0f, 0.01f}, kSoftSquare);    // B5
  b.tone(0.07f, 0.35f, note(88), 0.8f, {0.002f, 0.12f, 0.08f}, kSoftSquare);  // E6
  b.finish(kMedium);
  return std::move(b).toClip(std::string(SoundBank::kCoin));
}

AudioClip whoosh(int rate) {
  SynthBuffer b(rate, 0.4f);
  b.noise(0.0f, 0.22f, 1.0f, {0.16f, 0.0f, 0.04f}, 350.0f, 2200.0f, 1.6f, 5u);
  b.noise(0.18f, 0.22f, 1.0f, {0.03f, 0.0f, 0.18f}, 2200.0f, 700.0f, 1.6f, 6u);
  b.finish(kMedium, 0.01f, 0.02f);
  return std::move(b).toClip(std::string(SoundBank::kWhoosh));
}

AudioClip ovenBell(int rate) {
  // A low, round bell struck twice: hum note under the strike, minor-third partial for warmth.
  SynthBuffer b(rate, 1.6f);
  for (float at : {0.0f, 0.32f}) {
    b.tone(at, 1.6f - at, note(67), 0.8f, {0.003f, 0.45f, 0.3f},
           {{0.5f, 0.5f, 0.6f},
            {1.0f, 1.0f, 1.0f},
            {1.19f, 0.35f, 1.5f},
            {1.5f, 0.25f, 1.8f},
            {2.0f, 0.3f, 2.2f},
            {2.74f, 0.1f, 3.0f}});  // G4
  }
  b.finish(kBright);
  return std::move(b).toClip(std::string(SoundBank::kOvenBell));
}

AudioClip purchase(int rate) {
  SynthBuffer b(rate, 0.8f);
  const float notes[] = {72, 76, 79};  // C5 E5 G5, then C6 rings out
  for (int i = 0; i < 3; ++i)
    b.tone(0.07f * i, 0.25f, note(notes[i]), 0.7f, {0.002f, 0.09f, 0.05f}, kMallet);
  b.tone(0.21f, 0.59f, note(84), 0.8f, {0.002f, 0.2f, 0.2f}, kMallet);
  b.tone(0.25f, 0.5f, note(96), 0.18f, {0.002f, 0.1f, 0.2f}, kBell);  // sparkle
  b.finish(kBright);
  return std::move(b).toClip(std::string(SoundBank::kPurchase));
}

AudioClip payTick(int rate) {
  // Two ticks a loop, slightly different, so a long payment does not drone.
  SynthBuffer b(rate, 0.18f);
  b.tone(0.002f, 0.06f, 2200.0f, 1.0f, {0.0008f, 0.012f, 0.02f},
         {{1.0f, 1.0f, 1.0f}, {2.4f, 0.2f, 2.0f}});
  b.tone(0.092f, 0.06f, 1950.0f, 0.85f, {0.0008f, 0.012f, 0.02f},
         {{1.0f, 1.0f, 1.0f}, {2.4f, 0.2f, 2.0f}});
  b.finish(kSoft, 0.001f, 0.004f);
  return std::move(b).toClip(std::string(SoundBank::kPayTick));
}

AudioClip levelUp(int rate) {
  SynthBuffer b(rate, 1.2f);
  const float notes[] = {72, 76, 79, 84, 88, 91};  // C5 up to G6
  for (int i = 0; i < 6; ++i) {
    const float at = 0.075f * i;
    b.tone(at, 1.2f - at, note(notes[i]), i == 5 ? 0.8f : 0.6f,
           {0.003f, i == 5 ? 0.35f : 0.18f, 0.15f}, kBrightTone);
  }
  b.finish(kBright);
  return std::move(b).toClip(std::string(SoundBank::kLevelUp));
}

AudioClip packFull(int rate) {
  // Two soft falling notes: "that's all you can carry".
  SynthBuffer b(rate, 0.42f);
  b.tone(0.0f, 0.16f, note(69), 0.8f, {0.003f, 0.07f, 0.04f}, kSoftSquare);  // A4
  b.tone(0.13f, 0.29f, note(64), 0.8f, {0.003f, 0.1f, 0.08f}, kSoftSquare);  // E4
  b.finish(kMedium);
  return std::move(b).toClip(std::string(SoundBank::kPackFull));
}

AudioClip workerHired(int rate) {
  SynthBuffer b(rate, 0.75f);
  b.tone(0.0f, 0.14f, note(79), 0.7f, {0.003f, 0.08f, 0.04f}, kBrightTone);   // G5
  b.tone(0.11f, 0.64f, note(84), 0.75f, {0.003f, 0.22f, 0.2f}, kBrightTone);  // C6
  b.tone(0.11f, 0.64f, note(88), 0.4f, {0.003f, 0.22f, 0.2f}, kBrightTone);   // E6
  b.tone(0.2f, 0.4f, note(100), 0.12f, {0.002f, 0.08f, 0.15f}, kBell);        // E7 sparkle
  b.tone(0.26f, 0.4f, note(103), 0.1f, {0.002f, 0.08f, 0.15f}, kBell);        // G7
  b.finish(kBright);
  return std::move(b).toClip(std::string(SoundBank::kWorkerHired));
}

AudioClip eggDrop(int rate) {
  SynthBuffer b(rate, 0.26f);
  b.tone(0.0f, 0.26f, 240.0f, 1.0f, {0.002f, 0.06f, 0.05f},
         {{1.0f, 1.0f, 1.0f}, {2.0f, 0.2f, 2.0f}}, 95.0f);
  b.noise(0.0f, 0.03f, 0.3f, {0.001f, 0.01f, 0.01f}, 400.0f, 300.0f, 0.8f, 9u);
  b.finish(kMedium);
  return std::move(b).toClip(std::string(SoundBank::kEggDrop));
}

AudioClip sell(int rate) {
  SynthBuffer b(rate, 0.34f);
  b.tone(0.0f, 0.1f, note(88), 0.6f, {0.002f, 0.05f, 0.03f}, kBell);    // E6
  b.tone(0.06f, 0.28f, note(93), 0.6f, {0.002f, 0.09f, 0.08f}, kBell);  // A6
  b.finish(kMedium);
  return std::move(b).toClip(std::string(SoundBank::kSell));
}

struct Entry {
  std::string_view name;
  AudioClip (*make)(int);
};

AudioClip music(int rate) {
  return MusicLoop::make(rate);
}

constexpr std::array kEntries = {
    Entry{SoundBank::kClick, click},
    Entry{SoundBank::kPop, pop},
    Entry{SoundBank::kPluck, pluck},
    Entry{SoundBank::kScoop, scoop},
    Entry{SoundBank::kCashRegister, cashRegister},
    Entry{SoundBank::kCoin, coin},
    Entry{SoundBank::kWhoosh, whoosh},
    Entry{SoundBank::kOvenBell, ovenBell},
    Entry{SoundBank::kPurchase, purchase},
    Entry{SoundBank::kPayTick, payTick},
    Entry{SoundBank::kLevelUp, levelUp},
    Entry{SoundBank::kPackFull, packFull},
    Entry{SoundBank::kWorkerHired, workerHired},
    Entry{SoundBank::kEggDrop, eggDrop},
    Entry{SoundBank::kSell, sell},
    Entry{SoundBank::kMusic, music},
};

constexpr auto kNames = [] {
  std::array<std::string_view, kEntries.size()> out{};
  for (std::size_t i = 0; i < kEntries.size(); ++i) out[i] = kEntries[i].name;
  return out;
}();

}  // namespace

std::span<const std::string_view> SoundBank::names() {
  return kNames;
}

AudioClip SoundBank::make(std::string_view name, int sampleRate) {
  if (sampleRate <= 0)
    throw std::invalid_argument("sound bank: sample rate must be positive, got " +
                                std::to_string(sampleRate));
  for (const Entry& e : kEntries)
    if (e.name == name) return e.make(sampleRate);
  throw std::invalid_argument("sound bank: no sound named '" + std::string(name) + "'");
}

void SoundBank::synthesiseAll(ClipLibrary& library, int sampleRate) {
  for (const Entry& e : kEntries) library.add(make(e.name, sampleRate));
}

}  // namespace plat
