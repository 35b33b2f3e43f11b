#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/config/ConfigReport.h"

namespace plat {

// A typed, checked view of one JSON object of a configuration file. Every read names its field;
// a missing required field or a value of the wrong type or range goes to the report with its
// path ("products.json: items[2].price: expected a number, got a string") and the read gives the
// fallback, so loading goes on and reports everything that is wrong at once.
class ConfigNode {
 public:
  using Json = nlohmann::ordered_json;

  ConfigNode(const Json* json, std::string path, ConfigReport& report)
      : json_(json), path_(std::move(path)), report_(&report) {}

  const std::string& path() const { return path_; }
  bool has(std::string_view key) const;
  bool isObject() const { return json_ && json_->is_object(); }

  // Required fields.
  bool boolean(std::string_view key) const { return readBool(key, true, false); }
  int integer(std::string_view key, int min = INT32_MIN, int max = INT32_MAX) const;
  float number(std::string_view key, float min = -3.4e38f, float max = 3.4e38f) const;
  std::string text(std::string_view key) const;
  glm::vec2 vec2(std::string_view key) const { return readVec<glm::vec2, 2>(key, true, {}); }
  glm::vec3 vec3(std::string_view key) const { return readVec<glm::vec3, 3>(key, true, {}); }
  // "#RRGGBB" or "#RRGGBBAA" (sRGB as authored), or [r, g, b(, a)] in 0..1.
  glm::vec4 color(std::string_view key) const { return readColor(key, true, {1, 1, 1, 1}); }

  // Optional fields: the default when absent, a report when present but wrong.
  bool boolean(std::string_view key, bool fallback) const { return readBool(key, false, fallback); }
  int integer(std::string_view key, int fallback, int min, int max) const;
  float number(std::string_view key, float fallback, float min, float max) const;
  std::string text(std::string_view key, std::string fallback) const;
  glm::vec3 vec3(std::string_view key, glm::vec3 fallback) const {
    return readVec<glm::vec3, 3>(key, false, fallback);
  }
  glm::vec4 color(std::string_view key, glm::vec4 fallback) const {
    return readColor(key, false, fallback);
  }

  // Nested values.
  ConfigNode child(std::string_view key) const;
  std::optional<ConfigNode> optionalChild(std::string_view key) const;
  // The elements of an array of objects (required; an absent array is reported).
  std::vector<ConfigNode> array(std::string_view key) const;
  std::vector<float> numbers(std::string_view key) const;
  std::vector<std::string> texts(std::string_view key) const;

  // Reports a rule the reader checks itself ("price must be below the next").
  void fail(std::string_view key, const std::string& what) const;
  ConfigReport& report() const { return *report_; }

  static std::optional<glm::vec4> parseColor(const Json& value);

 private:
  const Json* find(std::string_view key, bool required) const;
  std::string where(std::string_view key) const;
  static std::string kindOf(const Json& j);
  bool readBool(std::string_view key, bool required, bool fallback) const;
  template <class V, int N>
  V readVec(std::string_view key, bool required, V fallback) const;
  glm::vec4 readColor(std::string_view key, bool required, glm::vec4 fallback) const;

  const Json* json_;
  std::string path_;
  ConfigReport* report_;
};

}  // namespace plat
