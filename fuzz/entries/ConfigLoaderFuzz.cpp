#include "fuzz/entries/ConfigLoaderFuzz.h"

#include <climits>
#include <cmath>

#include "fuzz/entries/Findings.h"
#include "platform/config/ConfigFile.h"

namespace bakery::fuzz {
namespace {

// Deeper than any authored file; keeps the walk itself from recursing without bound.
constexpr int kMaxDepth = 24;

bool finite(const glm::vec4& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

class Walker {
 public:
  explicit Walker(Findings& found) : found_(found) {}

  void walk(const plat::ConfigNode& node, const plat::ConfigNode::Json& json, int depth) {
    if (depth > kMaxDepth || !json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
      readAll(node, key);
      if (value.is_object()) {
        walk(node.child(key), value, depth + 1);
        if (auto c = node.optionalChild(key)) walk(*c, value, depth + 1);
      } else if (value.is_array()) {
        const auto items = node.array(key);
        std::size_t objects = 0;
        for (const auto& item : value) objects += item.is_object() ? 1 : 0;
        found_.expect(items.size() == objects, "array() gives every object element", node.path());
        std::size_t i = 0;
        for (const auto& item : value) {
          if (item.is_object() && i < items.size()) walk(items[i++], item, depth + 1);
        }
      }
    }
  }

 private:
  // Every typed read of one member. A read that reports nothing must give a sound value.
  void readAll(const plat::ConfigNode& node, const std::string& key) {
    auto& report = node.report();
    auto quiet = [&](auto&& read) {
      const std::size_t before = report.errors().size();
      read();
      return report.errors().size() == before;
    };
    const std::string at = node.path() + "." + key;

    node.boolean(key, false);
    int i = 0;
    if (quiet([&] { i = node.integer(key, 7, -5, 5); })) {
      found_.expect(i == 7 || (i >= -5 && i <= 5), "integer within its range", at);
    }
    quiet([&] { node.integer(key); });
    float f = 0;
    if (quiet([&] { f = node.number(key, 0.5f, -1000.0f, 1000.0f); })) {
      found_.expect(std::isfinite(f) && (f == 0.5f || (f >= -1000.0f && f <= 1000.0f)),
                    "number within its range", at);
    }
    if (quiet([&] { f = node.number(key); })) {
      found_.expect(std::isfinite(f), "number is finite", at);
    }
    node.text(key, "");
    glm::vec3 v3{};
    if (quiet([&] { v3 = node.vec3(key); })) {
      found_.expect(finite({v3, 0}), "vec3 is finite", at);
    }
    glm::vec2 v2{};
    if (quiet([&] { v2 = node.vec2(key); })) {
      found_.expect(finite({v2, 0, 0}), "vec2 is finite", at);
    }
    glm::vec4 c{};
    if (quiet([&] { c = node.color(key, {2, 2, 2, 2}); }) && c != glm::vec4{2, 2, 2, 2}) {
      const bool inRange = c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 &&
                           c.a >= 0 && c.a <= 1;
      found_.expect(inRange, "colour channels within 0..1", at);
    }
    std::vector<float> numbers;
    if (quiet([&] { numbers = node.numbers(key); })) {
      for (float n : numbers) found_.expect(std::isfinite(n), "numbers are finite", at);
    }
    node.texts(key);
  }

  Findings& found_;
};

}  // namespace

std::string ConfigLoaderFuzz::run(std::string_view input) {
  Findings found;
  plat::ConfigReport report;
  const auto file = plat::ConfigFile::parse("fuzz.json", std::string(input), report);
  found.expect(file.has_value() == report.ok(), "a file is refused exactly when it is reported");
  if (!file) return found.text();

  const plat::ConfigNode root = file->root();
  found.expect(root.isObject(), "a loaded file holds an object");
  // The walk needs the raw JSON beside the node; parse it again the same way the reader does.
  const auto json = plat::ConfigNode::Json::parse(input, nullptr, false);
  Walker(found).walk(root, json, 0);
  for (const auto& line : report.errors()) {
    found.expect(line.rfind("fuzz.json", 0) == 0, "every error names its file", line);
  }
  return found.text();
}

}  // namespace bakery::fuzz
