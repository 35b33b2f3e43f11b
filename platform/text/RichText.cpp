#include "platform/text/RichText.h"

#include <array>
#include <cstdint>

#include "platform/text/Utf8.h"

namespace plat {
namespace {

char32_t lower(char32_t c) {
  return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

bool equalsIgnoreCase(std::u32string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != static_cast<char32_t>(b[i])) return false;
  return true;
}

int hexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  c = lower(c);
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  return -1;
}

// Tags are short; a '<' with no '>' within this many characters is plain text.
constexpr size_t kMaxTagLength = 32;

}  // namespace

std::optional<Color32> RichText::hexColor(std::u32string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  std::array<uint8_t, 4> ch{0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]), lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    ch[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color32{ch[0], ch[1], ch[2], ch[3]};
}

std::optional<Color32> RichText::namedColor(std::u32string_view name) {
  struct Named {
    std::string_view name;
    Color32 color;
  };
  static constexpr Named kNames[] = {
      {"black", {0, 0, 0, 255}},      {"white", {255, 255, 255, 255}},
      {"red", {255, 0, 0, 255}},      {"green", {0, 255, 0, 255}},
      {"blue", {0, 0, 255, 255}},     {"yellow", {255, 255, 0, 255}},
      {"cyan", {0, 255, 255, 255}},   {"magenta", {255, 0, 255, 255}},
      {"orange", {255, 128, 0, 255}}, {"purple", {160, 32, 240, 255}},
      {"grey", {128, 128, 128, 255}}, {"gray", {128, 128, 128, 255}},
      {"brown", {165, 42, 42, 255}},  {"lime", {0, 255, 0, 255}},
  };
  for (const auto& n : kNames)
    if (equalsIgnoreCase(name, n.name)) return n.color;
  return std::nullopt;
}

std::vector<RichChar> RichText::plain(std::string_view utf8) {
  std::vector<RichChar> out;
  for (char32_t c : decodeUtf8(utf8)) out.push_back({c, -1, std::nullopt});
  return out;
}

std::vector<RichChar> RichText::parse(std::string_view utf8) {
  return parse(decodeUtf8(utf8));
}

std::vector<RichChar> RichText::parse(std::u32string_view s) {
  std::vector<RichChar> out;
  out.reserve(s.size());
  std::vector<Color32> colors;
  auto current = [&]() -> std::optional<Color32> {
    if (colors.empty()) return std::nullopt;
    return colors.back();
  };

  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      const size_t close = s.find('>', i + 1);
      if (close != std::u32string_view::npos && close - i <= kMaxTagLength) {
        const std::u32string_view body = s.substr(i + 1, close - i - 1);
        bool taken = false;
        const size_t eq = body.find('=');
        if (eq == std::u32string_view::npos) {
          if (equalsIgnoreCase(body, "/color") && !colors.empty()) {
            colors.pop_back();
            taken = true;
          }
        } else {
          const std::u32string_view name = body.substr(0, eq);
          std::u32string_view value = body.substr(eq + 1);
          if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
          if (equalsIgnoreCase(name, "color") && !value.empty()) {
            const auto c = value[0] == '#' ? hexColor(value.substr(1)) : namedColor(value);
            if (c) {
              colors.push_back(*c);
              taken = true;
            }
          } else if (equalsIgnoreCase(name, "sprite") && !value.empty() && value.size() <= 6) {
            int n = 0;
            bool digits = true;
            for (char32_t c : value) {
              if (c < '0' || c > '9') {
                digits = false;
                break;
              }
              n = n * 10 + static_cast<int>(c - '0');
            }
            if (digits) {
              out.push_back({0, n, std::nullopt});  // icons keep their own colours
              taken = true;
            }
          }
        }
        if (taken) {
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back({s[i], -1, current()});
    ++i;
  }
  return out;
}

}  // namespace plat
