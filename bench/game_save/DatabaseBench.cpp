/*
 * Measures what saving and loading records costs at three depths: a record's own text form, the
 * full encoded string, and ten saves followed by a commit to a file. Template helpers hold the
 * timed loops and take a filled sample record, so most benchmarks just pair a helper with a
 * record. The reading helpers first produce their input, untimed, with the matching writer.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/records/BakeryTileStatus.h"
#include "game/records/GameStatus.h"
#include "game/save/Database.h"
#include "platform/storage/SettingsStore.h"

namespace {

// Both lists and the pan flags are filled, so the text has several elements of each to write and
// parse.
bakery::BakeryTileStatus busyFloor() {
  bakery::BakeryTileStatus s;
  s.payed = 1250.5f;
  s.unlocked = true;
  s.wayWork = {3.25f, 7.5f, 1.125f};
  s.waySell = {4.0f, 2.5f};
  s.bakedGood = 4;
  s.pans = 37;
  s.panCookies = std::vector<bool>(12, true);
  s.time = 123.456f;
  return s;
}

bakery::GameStatus busyStatus() {
  bakery::GameStatus s;
  s.coins = 98765.43f;
  s.totalEarnings = 1234567.9f;
  s.gems = 42;
  s.playerLevel = 12;
  s.lastSave = -8585834729484375808LL;
  s.previousSession = 133520000000000000LL;
  return s;
}

template <class T>
void encode(benchmark::State& state, const T& record) {
  for (auto _ : state) benchmark::DoNotOptimize(bakery::Database::encode(record));
}

template <class T>
void decode(benchmark::State& state, const T& record) {
  const std::string text = bakery::Database::encode(record);
  for (auto _ : state) {
    // A new record each pass, so no decode starts from the previous one's contents; constructing
    // it is part of the measured time.
    T out;
    benchmark::DoNotOptimize(bakery::Database::decode(text, out));
  }
}

// The record's own step alone, without the GZip and Base64 around it.
template <class T>
void writeText(benchmark::State& state, const T& record) {
  std::string text;
  for (auto _ : state) {
    // Emptied so the text starts fresh each pass. The capacity normally stays, so later passes
    // time the writing rather than the string's growth.
    text.clear();
    record.writeText(text);
    benchmark::DoNotOptimize(text.data());
  }
}

template <class T>
void readText(benchmark::State& state, const T& record) {
  std::string text;
  record.writeText(text);
  for (auto _ : state) {
    T out;
    std::size_t found = 0;
    benchmark::DoNotOptimize(out.readText(text, found));
  }
}

void BM_WriteTextBakeryTileStatus(benchmark::State& s) {
  writeText(s, busyFloor());
}
void BM_ReadTextBakeryTileStatus(benchmark::State& s) {
  readText(s, busyFloor());
}
void BM_WriteTextGameStatus(benchmark::State& s) {
  writeText(s, busyStatus());
}
void BM_ReadTextGameStatus(benchmark::State& s) {
  readText(s, busyStatus());
}

void BM_EncodeBakeryTileStatus(benchmark::State& s) {
  encode(s, busyFloor());
}
void BM_DecodeBakeryTileStatus(benchmark::State& s) {
  decode(s, busyFloor());
}
void BM_EncodeGameStatus(benchmark::State& s) {
  encode(s, busyStatus());
}
void BM_DecodeGameStatus(benchmark::State& s) {
  decode(s, busyStatus());
}

// One frame of a busy moment: ten records change and the frame's end commits them to the file.
void BM_FrameSavesTenRecordsAndCommits(benchmark::State& state) {
  // mkdtemp replaces the six X's in place, so it needs this writable string and not a temporary.
  std::string pattern = (std::filesystem::temp_directory_path() / "bakery-bench-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  {
    // The inner block ends the database and then the store before their folder is deleted.
    auto store = plat::SettingsStore::open(folder / plat::SettingsStore::kFileName);
    bakery::Database db(*store);
    auto floor = busyFloor();
    auto status = busyStatus();
    for (auto _ : state) {
      // Changed each pass so that every save carries a new value.
      status.coins += 1;
      db.save("gs", 0, status);
      // Nine floors and the status make the ten records. They share one floor object whose pans
      // keeps rising: the first pass saves 38 to 46 at indexes 0 to 8, and the next starts at 47.
      for (int i = 0; i < 9; ++i) {
        floor.pans += 1;
        db.save("wt", i, floor);
      }
      if (!store->commit()) state.SkipWithError("commit failed");
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_WriteTextBakeryTileStatus);
BENCHMARK(BM_ReadTextBakeryTileStatus);
BENCHMARK(BM_WriteTextGameStatus);
BENCHMARK(BM_ReadTextGameStatus);
BENCHMARK(BM_EncodeBakeryTileStatus);
BENCHMARK(BM_DecodeBakeryTileStatus);
BENCHMARK(BM_EncodeGameStatus);
BENCHMARK(BM_DecodeGameStatus);
BENCHMARK(BM_FrameSavesTenRecordsAndCommits)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
