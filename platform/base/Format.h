#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace plat {

// One argument of a composite format: a number, a bool or a piece of text. Text is only
// viewed, so a FormatArg must not outlive the call it is passed to.
class FormatArg {
 public:
  enum class Kind { Int, UInt, Float, Double, Bool, Char, Text };

  template <class T>
  requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, char>) FormatArg(T v)
      : kind_(Kind::Int), i_(v), bits_(sizeof(T) * 8) {}
  template <class T>
  requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) FormatArg(T v)
      : kind_(Kind::UInt), u_(v) {}
  FormatArg(float v) : kind_(Kind::Float), f_(v) {}
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}
  FormatArg(char c) : kind_(Kind::Char), c_(c) {}
  FormatArg(const char* s) : kind_(Kind::Text), text_(s ? s : "") {}
  FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}
  FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}

  Kind kind() const { return kind_; }
  // Appends the value written with `format` (empty: the plain text). False, and nothing
  // appended, when the format does not apply to this value.
  bool appendTo(std::string& out, std::string_view format) const;

 private:
  Kind kind_;
  union {
    int64_t i_;
    uint64_t u_;
    float f_;
    double d_;
    bool b_;
    char c_;
  };
  int bits_ = 64;
  std::string_view text_;
};

// .NET composite formatting: "{0}/{1}", "x{0:##0.0} {1}", "{0,6}" (right-aligned in 6),
// "{0,-6}" (left-aligned), "{{" and "}}" for braces. A broken or unknown item (a bad index, a
// missing argument, a format that doesn't apply, an unclosed brace) is written as it stands, so
// a slip in a text never stops the game. Numbers follow NumberFormat.h; bools read
// "True"/"False".
std::string formatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string format(std::string_view fmt, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return formatArgs(fmt, list);
}

}  // namespace plat
