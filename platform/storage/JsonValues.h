#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Outcome.h"

namespace plat {

// Saved records keep their members in declaration order, so every record uses the ordered flavour.
using Json = nlohmann::ordered_json;

// A JSON value that does not fit the member it is read into.
class JsonValueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The shortest number text that reads back to exactly this float ("0.1", not
// "0.10000000149011612"). Non-finite values have no JSON form and become null.
Json jsonFromFloat(float value);
Json jsonFromFloats(const std::vector<float>& values);
// Appends the text dumpJson(jsonFromFloat(value)) gives, without building a value.
void appendJsonFloat(std::string& out, float value);
Json jsonFromBools(const std::vector<bool>& values);

// Strict readers: a value of the wrong kind or out of range throws JsonValueError.
float floatFromJson(const Json& j);
std::int32_t int32FromJson(const Json& j);
std::int64_t int64FromJson(const Json& j);
bool boolFromJson(const Json& j);

// How deeply arrays and objects nest (a scalar is 0), found without recursion. Writing a value
// recurses, so anything that came from outside is checked before it is printed.
std::size_t jsonDepth(const Json& j);

// Compact text, invalid UTF-8 in strings replaced rather than thrown.
std::string dumpJson(const Json& j, int indent = -1);
Outcome<Json> parseJson(std::string_view text);

}  // namespace plat
