#pragma once

#include <string>
#include <string_view>

namespace bakery::fuzz {

// What one input broke, one line per broken rule; empty when the input was handled soundly.
class Findings {
 public:
  void add(std::string_view rule, std::string_view detail = {}) {
    text_ += rule;
    if (!detail.empty()) {
      text_ += ": ";
      text_ += detail;
    }
    text_ += '\n';
  }
  void expect(bool holds, std::string_view rule, std::string_view detail = {}) {
    if (!holds) add(rule, detail);
  }
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace bakery::fuzz
