#pragma once

#include <optional>
#include <string>
#include <utility>

namespace plat {

// A value or the reason there is none. Decoders, loaders and anything else that can fail on
// outside input (a save, a file, a URL, a setting) hand these back instead of throwing, so bad
// input can never unwind through the game loop. Exceptions are for programming errors only.
template <class T>
class Outcome {
 public:
  static Outcome success(T value) { return Outcome(std::move(value)); }
  static Outcome failure(std::string reason) {
    Outcome o;
    o.error_ = std::move(reason);
    return o;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  const std::string& error() const { return error_; }

 private:
  Outcome() = default;
  explicit Outcome(T value) : value_(std::move(value)) {}

  std::optional<T> value_;
  std::string error_;
};

// Done, or the reason it could not be.
template <>
class Outcome<void> {
 public:
  static Outcome success() { return Outcome(true, {}); }
  static Outcome failure(std::string reason) { return Outcome(false, std::move(reason)); }

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  Outcome(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}

  bool ok_;
  std::string error_;
};

}  // namespace plat
