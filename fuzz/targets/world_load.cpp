#include "fuzz/entries/WorldLoadFuzz.h"
#include "fuzz/targets/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return bakery::fuzz::runEntry(&bakery::fuzz::WorldLoadFuzz::run, data, size);
}
