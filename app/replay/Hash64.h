#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace app {

// FNV-1a over bytes: the same sum on every machine for the same bytes in the same order.
class Hash64 {
 public:
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      h_ ^= c;
      h_ *= 0x100000001b3ULL;
    }
  }
  template <class T>
  void addValue(const T& v) {
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    add(std::string_view(raw, sizeof(T)));
  }
  std::uint64_t value() const { return h_; }
  // Sixteen hex digits, as sums are shown.
  static std::string text(std::uint64_t v) {
    char out[24];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(v));
    return out;
  }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

}  // namespace app
