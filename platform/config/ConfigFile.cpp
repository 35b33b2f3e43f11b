#include "platform/config/ConfigFile.h"

#include <fstream>
#include <sstream>

namespace plat {

std::optional<ConfigFile> ConfigFile::load(const std::string& path, ConfigReport& report) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report.error(path, "cannot be opened");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const auto slash = path.find_last_of('/');
  return parse(slash == std::string::npos ? path : path.substr(slash + 1), text.str(), report);
}

std::optional<ConfigFile> ConfigFile::parse(const std::string& name, const std::string& text,
                                            ConfigReport& report) {
  ConfigNode::Json json = ConfigNode::Json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    // Parse again with exceptions only to learn where it broke.
    try {
      auto again = ConfigNode::Json::parse(text);
      (void)again;
    } catch (const nlohmann::json::parse_error& e) {
      report.error(name, "is not valid JSON (byte " + std::to_string(e.byte) + ")");
      return std::nullopt;
    } catch (const nlohmann::json::exception&) {
      // Not a syntax error: a number too large for a double (1e400) lands here.
      report.error(name, "is not valid JSON (a number is out of range)");
      return std::nullopt;
    }
    report.error(name, "is not valid JSON");
    return std::nullopt;
  }
  if (!json.is_object()) {
    report.error(name, "must hold a JSON object at its top");
    return std::nullopt;
  }
  return ConfigFile(name, std::move(json), report);
}

}  // namespace plat
