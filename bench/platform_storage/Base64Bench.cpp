// The record codec's Base64 step on a floor record's GZip member (about 280 bytes).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/storage/Base64.h"

namespace {

std::string member() {
  std::string bytes;
  for (int i = 0; i < 281; ++i) bytes += static_cast<char>((i * 131 + 7) & 0xFF);
  return bytes;
}

void BM_Base64Encode(benchmark::State& state) {
  const std::string bytes = member();
  for (auto _ : state) benchmark::DoNotOptimize(plat::Base64::encode(bytes));
}
BENCHMARK(BM_Base64Encode);

void BM_Base64Decode(benchmark::State& state) {
  const std::string text = plat::Base64::encode(member());
  for (auto _ : state) benchmark::DoNotOptimize(plat::Base64::decode(text));
}
BENCHMARK(BM_Base64Decode);

}  // namespace
