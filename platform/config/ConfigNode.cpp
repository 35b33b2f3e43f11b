#include "platform/config/ConfigNode.h"

#include <cmath>
#include <limits>

namespace plat {
namespace {

// A number the float it is read into can hold: 1e39 is a fine double but would become infinity.
bool fitsFloat(const ConfigNode::Json& e) {
  if (!e.is_number()) return false;
  const double d = e.get<double>();
  return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace

bool ConfigNode::has(std::string_view key) const {
  return json_ && json_->is_object() && json_->contains(key);
}

std::string ConfigNode::where(std::string_view key) const {
  return path_ + "." + std::string(key);
}

std::string ConfigNode::kindOf(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    default:
      return "something else";
  }
}

void ConfigNode::fail(std::string_view key, const std::string& what) const {
  report_->error(key.empty() ? path_ : where(key), what);
}

const ConfigNode::Json* ConfigNode::find(std::string_view key, bool required) const {
  if (!json_ || !json_->is_object()) {
    if (required) report_->error(path_, "expected an object");
    return nullptr;
  }
  auto it = json_->find(key);
  if (it == json_->end()) {
    if (required) report_->error(where(key), "missing");
    return nullptr;
  }
  return &*it;
}

bool ConfigNode::readBool(std::string_view key, bool required, bool fallback) const {
  const Json* v = find(key, required);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    report_->error(where(key), "expected true or false, got " + kindOf(*v));
    return fallback;
  }
  return v->get<bool>();
}

int ConfigNode::integer(std::string_view key, int min, int max) const {
  const Json* v = find(key, true);
  if (!v) return min > 0 ? min : (max < 0 ? max : 0);
  return integer(key, min > 0 ? min : (max < 0 ? max : 0), min, max);
}

int ConfigNode::integer(std::string_view key, int fallback, int min, int max) const {
  const Json* v = find(key, false);
  if (!v) return fallback;
  if (!v->is_number_integer() && !v->is_number_unsigned()) {
    report_->error(where(key), "expected a whole number, got " + kindOf(*v));
    return fallback;
  }
  const auto n = v->get<int64_t>();
  if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
    report_->error(where(key), "out of range");
    return fallback;
  }
  if (n < min || n > max) {
    report_->error(where(key), "must be between " + std::to_string(min) + " and " +
                                   std::to_string(max) + ", got " + std::to_string(n));
    return fallback;
  }
  return static_cast<int>(n);
}

float ConfigNode::number(std::string_view key, float min, float max) const {
  const float fallback = min > 0 ? min : (max < 0 ? max : 0.0f);
  if (!find(key, true)) return fallback;
  return number(key, fallback, min, max);
}

float ConfigNode::number(std::string_view key, float fallback, float min, float max) const {
  const Json* v = find(key, false);
  if (!v) return fallback;
  if (!v->is_number()) {
    report_->error(where(key), "expected a number, got " + kindOf(*v));
    return fallback;
  }
  const double d = v->get<double>();
  if (!std::isfinite(d) || d < min || d > max) {
    report_->error(where(key), "must be between " + std::to_string(min) + " and " +
                                   std::to_string(max) + ", got " + v->dump());
    return fallback;
  }
  return static_cast<float>(d);
}

std::string ConfigNode::text(std::string_view key) const {
  if (!find(key, true)) return {};
  return text(key, {});
}

std::string ConfigNode::text(std::string_view key, std::string fallback) const {
  const Json* v = find(key, false);
  if (!v) return fallback;
  if (!v->is_string()) {
    report_->error(where(key), "expected a string, got " + kindOf(*v));
    return fallback;
  }
  return v->get<std::string>();
}

template <class V, int N>
V ConfigNode::readVec(std::string_view key, bool required, V fallback) const {
  const Json* v = find(key, required);
  if (!v) return fallback;
  if (!v->is_array() || v->size() != N) {
    report_->error(where(key), "expected an array of " + std::to_string(N) + " numbers");
    return fallback;
  }
  V out{};
  for (int i = 0; i < N; ++i) {
    const Json& e = (*v)[static_cast<size_t>(i)];
    if (!fitsFloat(e)) {
      report_->error(where(key), "expected an array of " + std::to_string(N) + " numbers");
      return fallback;
    }
    out[i] = e.get<float>();
  }
  return out;
}

template glm::vec2 ConfigNode::readVec<glm::vec2, 2>(std::string_view, bool, glm::vec2) const;
template glm::vec3 ConfigNode::readVec<glm::vec3, 3>(std::string_view, bool, glm::vec3) const;

std::optional<glm::vec4> ConfigNode::parseColor(const Json& value) {
  if (value.is_string()) {
    const std::string s = value.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    glm::vec4 c{1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
      int byte = 0;
      for (size_t j = i; j < i + 2; ++j) {
        const char ch = s[j];
        int d = ch >= '0' && ch <= '9'   ? ch - '0'
                : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                         : -1;
        if (d < 0) return std::nullopt;
        byte = byte * 16 + d;
      }
      c[static_cast<int>(k)] = static_cast<float>(byte) / 255.0f;
    }
    return c;
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    glm::vec4 c{1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return std::nullopt;
      const double d = value[i].get<double>();
      if (!(d >= 0.0 && d <= 1.0)) return std::nullopt;
      c[static_cast<int>(i)] = static_cast<float>(d);
    }
    return c;
  }
  return std::nullopt;
}

glm::vec4 ConfigNode::readColor(std::string_view key, bool required, glm::vec4 fallback) const {
  const Json* v = find(key, required);
  if (!v) return fallback;
  if (auto c = parseColor(*v)) return *c;
  report_->error(where(key), "expected a colour as \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
  return fallback;
}

ConfigNode ConfigNode::child(std::string_view key) const {
  const Json* v = find(key, true);
  if (v && !v->is_object()) {
    report_->error(where(key), "expected an object, got " + kindOf(*v));
    v = nullptr;
  }
  return ConfigNode(v, where(key), *report_);
}

std::optional<ConfigNode> ConfigNode::optionalChild(std::string_view key) const {
  const Json* v = find(key, false);
  if (!v) return std::nullopt;
  if (!v->is_object()) {
    report_->error(where(key), "expected an object, got " + kindOf(*v));
    return std::nullopt;
  }
  return ConfigNode(v, where(key), *report_);
}

std::vector<ConfigNode> ConfigNode::array(std::string_view key) const {
  std::vector<ConfigNode> out;
  const Json* v = find(key, true);
  if (!v) return out;
  if (!v->is_array()) {
    report_->error(where(key), "expected an array, got " + kindOf(*v));
    return out;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    const std::string p = where(key) + "[" + std::to_string(i) + "]";
    if (!(*v)[i].is_object()) {
      report_->error(p, "expected an object, got " + kindOf((*v)[i]));
      continue;
    }
    out.emplace_back(&(*v)[i], p, *report_);
  }
  return out;
}

std::vector<float> ConfigNode::numbers(std::string_view key) const {
  std::vector<float> out;
  const Json* v = find(key, true);
  if (!v) return out;
  if (!v->is_array()) {
    report_->error(where(key), "expected an array of numbers, got " + kindOf(*v));
    return out;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    const Json& e = (*v)[i];
    if (!fitsFloat(e)) {
      report_->error(where(key) + "[" + std::to_string(i) + "]", "expected a number");
      continue;
    }
    out.push_back(e.get<float>());
  }
  return out;
}

std::vector<std::string> ConfigNode::texts(std::string_view key) const {
  std::vector<std::string> out;
  const Json* v = find(key, true);
  if (!v) return out;
  if (!v->is_array()) {
    report_->error(where(key), "expected an array of strings, got " + kindOf(*v));
    return out;
  }
  for (size_t i = 0; i < v->size(); ++i) {
    if (!(*v)[i].is_string()) {
      report_->error(where(key) + "[" + std::to_string(i) + "]", "expected a string");
      continue;
    }
    out.push_back((*v)[i].get<std::string>());
  }
  return out;
}

}  // namespace plat
