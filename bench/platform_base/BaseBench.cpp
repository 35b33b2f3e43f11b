#include <benchmark/benchmark.h>

#include "platform/base/Format.h"
#include "platform/base/Random.h"

namespace {

// A counter label rewritten every frame while it counts up.
void BM_CompactLabel(benchmark::State& state) {
  float amount = 1234567.0f;
  for (auto _ : state) {
    std::string s = plat::format("{0:#######.0}m", amount / 1e6f);
    benchmark::DoNotOptimize(s);
    amount += 1.0f;
  }
}
BENCHMARK(BM_CompactLabel);

void BM_PlainFloatText(benchmark::State& state) {
  float v = 0.1f;
  for (auto _ : state) {
    std::string s = plat::format("{0}/{1}", v, 42);
    benchmark::DoNotOptimize(s);
    v += 0.37f;
  }
}
BENCHMARK(BM_PlainFloatText);

void BM_RandomRange(benchmark::State& state) {
  plat::Random r(1);
  for (auto _ : state) benchmark::DoNotOptimize(r.range(-3.0f, 3.0f) + float(r.range(0, 6)));
}
BENCHMARK(BM_RandomRange);

}  // namespace

BENCHMARK_MAIN();
