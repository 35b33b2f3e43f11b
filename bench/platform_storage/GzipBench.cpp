// The record codec's gzip step on one floor record: ours (libdeflate, whole buffer) beside the
// zlib stream it replaced, and libdeflate's levels, so the choice can be checked again.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <string>
#include <string_view>

#include "platform/storage/Gzip.h"

namespace {

// A late-game floor record as the store writes it (compact JSON).
constexpr std::string_view kFloorRecord =
    R"({"payed":100.0,"unlocked":true,"onboardingComplete":false,"wayWork":[],"waySell":[],)"
    R"("bakedGood":1,"reward":25,"rewardCollected":false,"pans":109,"AILevel":0,)"
    R"("gemsUnlocked":true,"goldUnlocked":true,"cashierUnlocked":true,"officeUnlocked":true,)"
    R"("podiumUnlocked":false,"podiumPayed":0.0,"portalUnlocked":true,)"
    R"("cookieMonsterUnlocked":true,"monsterAge":0,"monsterDone":false,"goldenPanProgress":4,)"
    R"("maxStock":45,"displayCookies":0,"panAdvance":0,"cashPiles":0,)"
    R"("panCookies":[true,true,true,true,false,true],"time":0.0})";

void BM_GzipRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    auto gz = plat::Gzip::compress(kFloorRecord);
    auto back = plat::Gzip::decompress(gz.value());
    benchmark::DoNotOptimize(back);
  }
  state.counters["bytes"] = static_cast<double>(plat::Gzip::compress(kFloorRecord).value().size());
}
BENCHMARK(BM_GzipRoundTrip);

// The former codec: one reused zlib stream a direction, best compression, gzip wrapper.
void BM_ZlibRoundTrip(benchmark::State& state) {
  z_stream d{};
  z_stream i{};
  deflateInit2(&d, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  inflateInit2(&i, 15 + 16);
  std::string gz;
  std::string back;
  for (auto _ : state) {
    deflateReset(&d);
    gz.resize(deflateBound(&d, kFloorRecord.size()));
    d.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(kFloorRecord.data()));
    d.avail_in = static_cast<uInt>(kFloorRecord.size());
    d.next_out = reinterpret_cast<Bytef*>(gz.data());
    d.avail_out = static_cast<uInt>(gz.size());
    deflate(&d, Z_FINISH);
    gz.resize(d.total_out);
    inflateReset(&i);
    back.resize(kFloorRecord.size() * 2);
    i.next_in = reinterpret_cast<Bytef*>(gz.data());
    i.avail_in = static_cast<uInt>(gz.size());
    i.next_out = reinterpret_cast<Bytef*>(back.data());
    i.avail_out = static_cast<uInt>(back.size());
    inflate(&i, Z_FINISH);
    back.resize(i.total_out);
    benchmark::DoNotOptimize(back);
  }
  state.counters["bytes"] = static_cast<double>(gz.size());
  deflateEnd(&d);
  inflateEnd(&i);
}
BENCHMARK(BM_ZlibRoundTrip);

void BM_LibdeflateLevel(benchmark::State& state) {
  libdeflate_compressor* c = libdeflate_alloc_compressor(static_cast<int>(state.range(0)));
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  std::string gz(libdeflate_gzip_compress_bound(c, kFloorRecord.size()), '\0');
  std::string back(kFloorRecord.size(), '\0');
  size_t n = 0;
  for (auto _ : state) {
    n = libdeflate_gzip_compress(c, kFloorRecord.data(), kFloorRecord.size(), gz.data(),
                                 gz.size());
    benchmark::DoNotOptimize(
        libdeflate_gzip_decompress(d, gz.data(), n, back.data(), back.size(), nullptr));
  }
  state.counters["bytes"] = static_cast<double>(n);
  libdeflate_free_compressor(c);
  libdeflate_free_decompressor(d);
}
BENCHMARK(BM_LibdeflateLevel)->Arg(1)->Arg(6)->Arg(9)->Arg(12);

}  // namespace

BENCHMARK_MAIN();
