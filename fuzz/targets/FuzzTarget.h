#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace bakery::fuzz {

// Runs one entry on libFuzzer's input. A broken rule is a finding like a crash: print it and abort
// so libFuzzer keeps the input.
inline int runEntry(std::string (*entry)(std::string_view), const std::uint8_t* data,
                    std::size_t size) {
  const std::string broken = entry(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!broken.empty()) {
    std::fprintf(stderr, "fuzz finding:\n%s", broken.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace bakery::fuzz
