#pragma once

#include <string>
#include <vector>

namespace plat {

// Collects what is wrong with the configuration, one line per fault, so a broken file is
// reported whole instead of one error at a time.
class ConfigReport {
 public:
  void error(const std::string& where, const std::string& what) {
    errors_.push_back(where + ": " + what);
  }
  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  std::string text() const {
    std::string out;
    for (const auto& e : errors_) out += e + "\n";
    return out;
  }

 private:
  std::vector<std::string> errors_;
};

}  // namespace plat
