#include "fuzz/entries/ReplayRecordFuzz.h"
#include "fuzz/targets/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return bakery::fuzz::runEntry(&bakery::fuzz::ReplayRecordFuzz::run, data, size);
}
