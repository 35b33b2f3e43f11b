#include <benchmark/benchmark.h>

#include "game/world/PriceFormulaSO.h"
#include "game/world/TileSO.h"

namespace {

// A floor's slab is rebuilt every time a floor object is recycled as another floor.
void BM_SlabMesh(benchmark::State& state) {
  bakery::TileSO shape;
  shape.frontBorder = 4.5f;
  shape.backBorder = 3.5f;
  for (auto _ : state) {
    bakery::TileMeshData d = shape.create(bakery::CornerType::Round, bakery::CornerType::Round,
                                          bakery::CornerType::Round, bakery::CornerType::Round);
    auto mesh = d.mesh();
    benchmark::DoNotOptimize(mesh);
  }
}
BENCHMARK(BM_SlabMesh);

// Prices are asked for every floor and area on every set-up.
void BM_GetPrice(benchmark::State& state) {
  bakery::PriceFormulaSO f(100, 400, 1.5f, 1.5f);
  int level = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.getPrice(level));
    level = (level + 7) % 200;
  }
}
BENCHMARK(BM_GetPrice);

}  // namespace

BENCHMARK_MAIN();
