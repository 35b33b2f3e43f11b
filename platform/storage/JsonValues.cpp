#include "platform/storage/JsonValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace plat {
namespace {

std::string kindOf(const Json& j) {
  return j.type_name();
}

}  // namespace

Json jsonFromFloat(float value) {
  if (!std::isfinite(value)) return Json(nullptr);
  // The float's shortest text, widened to the double nearest to it: the JSON writer prints that
  // double in its own shortest form, which is the same text.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  *res.ptr = '\0';
  const double widened = std::strtod(buf, nullptr);
  if (static_cast<float>(widened) != value) return Json(static_cast<double>(value));
  return Json(widened);
}

void appendJsonFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buf[64];
  // Whole numbers below 2^24 (counts, prices) print as their digits and ".0"; checked against
  // the general route for every such float.
  if (value == std::trunc(value) && std::abs(value) < 16777216.0f) {
    char* end = buf;
    if (std::signbit(value)) *end++ = '-';
    end = std::to_chars(end, buf + sizeof buf, static_cast<std::int32_t>(std::abs(value))).ptr;
    *end++ = '.';
    *end++ = '0';
    out.append(buf, end);
    return;
  }
  // As jsonFromFloat: the float's shortest text, widened to the nearest double, printed by the
  // same routine the JSON writer uses for doubles, so the two texts cannot drift apart.
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  double widened = 0;
  std::from_chars(buf, res.ptr, widened);
  if (static_cast<float>(widened) != value) widened = static_cast<double>(value);
  char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, widened);
  out.append(buf, end);
}

Json jsonFromFloats(const std::vector<float>& values) {
  Json arr = Json::array();
  for (float v : values) arr.push_back(jsonFromFloat(v));
  return arr;
}

Json jsonFromBools(const std::vector<bool>& values) {
  Json arr = Json::array();
  for (bool v : values) arr.push_back(v);
  return arr;
}

float floatFromJson(const Json& j) {
  if (j.is_null()) return std::numeric_limits<float>::quiet_NaN();
  if (!j.is_number()) throw JsonValueError("expected a number, found " + kindOf(j));
  const double d = j.get<double>();
  if (std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
    // Values just past the largest float still round to it; anything further is not a float.
    const float f = static_cast<float>(d);
    if (!std::isfinite(f)) throw JsonValueError("number is out of float range");
  }
  return static_cast<float>(d);
}

std::int64_t int64FromJson(const Json& j) {
  if (j.is_number_integer() && !j.is_number_unsigned()) return j.get<std::int64_t>();
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw JsonValueError("integer is out of 64-bit range");
    }
    return static_cast<std::int64_t>(u);
  }
  throw JsonValueError("expected an integer, found " + kindOf(j));
}

std::int32_t int32FromJson(const Json& j) {
  const std::int64_t v = int64FromJson(j);
  if (v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max()) {
    throw JsonValueError("integer " + std::to_string(v) + " is out of 32-bit range");
  }
  return static_cast<std::int32_t>(v);
}

bool boolFromJson(const Json& j) {
  if (!j.is_boolean()) throw JsonValueError("expected true or false, found " + kindOf(j));
  return j.get<bool>();
}

std::size_t jsonDepth(const Json& j) {
  std::size_t deepest = 0;
  std::vector<std::pair<const Json*, std::size_t>> todo{{&j, 0}};
  while (!todo.empty()) {
    const auto [node, depth] = todo.back();
    todo.pop_back();
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *node) todo.emplace_back(&child, depth + 1);
  }
  return deepest;
}

std::string dumpJson(const Json& j, int indent) {
  return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Outcome<Json> parseJson(std::string_view text) {
  try {
    return Outcome<Json>::success(Json::parse(text));
  } catch (const Json::exception& e) {
    return Outcome<Json>::failure(std::string("json: ") + e.what());
  }
}

}  // namespace plat
