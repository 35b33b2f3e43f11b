#pragma once

#include <optional>
#include <string>

#include "platform/config/ConfigNode.h"

namespace plat {

// One configuration file, parsed. A missing file or broken JSON is reported with the file name
// and, for syntax errors, the byte where parsing stopped.
class ConfigFile {
 public:
  static std::optional<ConfigFile> load(const std::string& path, ConfigReport& report);
  static std::optional<ConfigFile> parse(const std::string& name, const std::string& text,
                                         ConfigReport& report);

  ConfigNode root() const { return ConfigNode(&json_, name_, *report_); }
  const std::string& name() const { return name_; }

 private:
  ConfigFile(std::string name, ConfigNode::Json json, ConfigReport& report)
      : name_(std::move(name)), json_(std::move(json)), report_(&report) {}
  std::string name_;
  ConfigNode::Json json_;
  ConfigReport* report_;
};

}  // namespace plat
