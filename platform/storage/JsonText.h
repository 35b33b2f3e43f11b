#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

// A small reader of plain JSON text: objects, arrays, numbers, true, false, null and strings of
// printable ASCII without escapes, nested a few levels. Anything else it refuses (returns false)
// rather than judges, so the full parser decides on such text with its own messages. Every
// function takes `p` at the first character of a value and moves it past that value.
class JsonText {
 public:
  static constexpr int kMaxDepth = 16;

  struct Member {
    std::string_view name;
    const char* value;
    bool used = false;
  };

  static const char* skipSpace(const char* p, const char* end) {
    while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    return p;
  }

  // An object's members, each value checked; `members` is cleared first.
  static bool object(const char*& p, const char* end, int depth, std::vector<Member>& members);
  // Any value, checked and passed over.
  static bool skip(const char*& p, const char* end, int depth);

  static bool boolean(const char*& p, const char* end, bool& value);
  // An integer with no fraction or exponent, within 64 bits.
  static bool integer(const char*& p, const char* end, std::int64_t& value);
  // Any number, as the full parser reads it: integers through their 64-bit value, others
  // rounded once to the nearest double.
  static bool number(const char*& p, const char* end, double& value);

  // Between the elements of an array, at '[' first: true with `more` when an element follows.
  static bool openArray(const char*& p, const char* end);
  static bool nextElement(const char*& p, const char* end, bool first, bool& more);
};

}  // namespace plat
