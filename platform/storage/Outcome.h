#pragma once

#include <optional>
#include <string>
#include <utility>

namespace plat {

// A value or the reason there is none. Decoders hand these back instead of throwing, so a bad save
// can never unwind through the game loop.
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

}  // namespace plat
