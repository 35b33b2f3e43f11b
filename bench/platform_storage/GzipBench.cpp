// The record codec's gzip step on one floor record: ours beside zlib streams of several table
// sizes and libdeflate's whole-buffer coder at several levels, so the choice can be checked
// again.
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

// zlib streams kept and reset between records, gzip wrapper; `window` bits and `memLevel` size
// the tables a reset clears (15 and 8 are zlib's defaults).
struct Zlib {
  z_stream d{};
  z_stream i{};
  Zlib(int window, int memLevel, int level = Z_BEST_COMPRESSION) {
    deflateInit2(&d, level, Z_DEFLATED, window + 16, memLevel, Z_DEFAULT_STRATEGY);
    inflateInit2(&i, 15 + 16);
  }
  ~Zlib() {
    deflateEnd(&d);
    inflateEnd(&i);
  }
  void compress(std::string_view in, std::string& gz) {
    deflateReset(&d);
    gz.resize(deflateBound(&d, in.size()));
    d.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    d.avail_in = static_cast<uInt>(in.size());
    d.next_out = reinterpret_cast<Bytef*>(gz.data());
    d.avail_out = static_cast<uInt>(gz.size());
    deflate(&d, Z_FINISH);
    gz.resize(d.total_out);
  }
  void decompress(const std::string& gz, std::string& back) {
    inflateReset(&i);
    back.resize(kFloorRecord.size() * 2);
    i.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    i.avail_in = static_cast<uInt>(gz.size());
    i.next_out = reinterpret_cast<Bytef*>(back.data());
    i.avail_out = static_cast<uInt>(back.size());
    inflate(&i, Z_FINISH);
    back.resize(i.total_out);
  }
};

// Args: window bits, memLevel, level. 15/8/9 is the former codec.
void BM_ZlibCompress(benchmark::State& state) {
  Zlib z(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
         static_cast<int>(state.range(2)));
  std::string gz;
  for (auto _ : state) {
    z.compress(kFloorRecord, gz);
    benchmark::DoNotOptimize(gz);
  }
  state.counters["bytes"] = static_cast<double>(gz.size());
}
BENCHMARK(BM_ZlibCompress)
    ->Args({15, 8, 9})
    ->Args({15, 8, 1})
    ->Args({12, 4, 9})
    ->Args({12, 4, 6})
    ->Args({10, 4, 9})
    ->Args({9, 4, 9});

void BM_ZlibDecompress(benchmark::State& state) {
  Zlib z(15, 8);
  std::string gz, back;
  z.compress(kFloorRecord, gz);
  for (auto _ : state) {
    z.decompress(gz, back);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_ZlibDecompress);

void BM_LibdeflateCompress(benchmark::State& state) {
  libdeflate_compressor* c = libdeflate_alloc_compressor(static_cast<int>(state.range(0)));
  std::string gz(libdeflate_gzip_compress_bound(c, kFloorRecord.size()), '\0');
  size_t n = 0;
  for (auto _ : state) {
    n = libdeflate_gzip_compress(c, kFloorRecord.data(), kFloorRecord.size(), gz.data(), gz.size());
    benchmark::DoNotOptimize(n);
  }
  state.counters["bytes"] = static_cast<double>(n);
  libdeflate_free_compressor(c);
}
BENCHMARK(BM_LibdeflateCompress)->DenseRange(1, 6)->Arg(9)->Arg(12);

void BM_LibdeflateDecompress(benchmark::State& state) {
  Zlib z(15, 8);
  std::string gz;
  z.compress(kFloorRecord, gz);
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  std::string back(kFloorRecord.size(), '\0');
  for (auto _ : state)
    benchmark::DoNotOptimize(
        libdeflate_gzip_decompress(d, gz.data(), gz.size(), back.data(), back.size(), nullptr));
  libdeflate_free_decompressor(d);
}
BENCHMARK(BM_LibdeflateDecompress);

}  // namespace

BENCHMARK_MAIN();
