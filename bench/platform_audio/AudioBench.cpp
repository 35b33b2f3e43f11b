#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundBank.h"

namespace {

// The worst steady state the game can ask for: every voice busy, all at different pitches, mixed
// into one 10 ms buffer at 48 kHz.
void BM_Mix32VoicesOneBuffer(benchmark::State& state) {
  plat::ClipLibrary clips;
  plat::SoundBank::synthesiseAll(clips);
  plat::Mixer mixer(plat::MixerConfig{48000, 32});
  const auto names = plat::SoundBank::names();
  for (int v = 0; v < mixer.voiceCount(); ++v)
    mixer.play(v, *clips.find(names[v % (names.size() - 1)]),
               {.volume = 0.5f, .pitch = 0.8f + 0.02f * v, .pan = -1.0f + v / 16.0f, .loop = true});
  mixer.play(mixer.musicVoice(), *clips.find(plat::SoundBank::kMusic), {.loop = true});
  std::vector<float> out(2 * 480);
  for (auto _ : state) {
    mixer.render(out.data(), 480);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 480 * (mixer.voiceCount() + 1));
}
BENCHMARK(BM_Mix32VoicesOneBuffer);

void BM_SynthesiseAllClips(benchmark::State& state) {
  for (auto _ : state) {
    plat::ClipLibrary clips;
    plat::SoundBank::synthesiseAll(clips);
    benchmark::DoNotOptimize(clips.size());
  }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

void BM_SynthesiseOne(benchmark::State& state) {
  const std::string_view name = plat::SoundBank::names()[state.range(0)];
  state.SetLabel(std::string(name));
  for (auto _ : state) benchmark::DoNotOptimize(plat::SoundBank::make(name));
}
BENCHMARK(BM_SynthesiseOne)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
