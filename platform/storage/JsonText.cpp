#include "platform/storage/JsonText.h"

#include <charconv>
#include <system_error>

namespace plat {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A number token by the JSON grammar; `whole` when it has no fraction and no exponent.
bool numberToken(const char*& p, const char* end, bool& whole) {
  const char* q = p;
  if (q != end && *q == '-') ++q;
  if (q == end) return false;
  if (*q == '0') {
    ++q;
  } else if (isDigit(*q)) {
    while (q != end && isDigit(*q)) ++q;
  } else {
    return false;
  }
  whole = true;
  if (q != end && *q == '.') {
    whole = false;
    ++q;
    if (q == end || !isDigit(*q)) return false;
    while (q != end && isDigit(*q)) ++q;
  }
  if (q != end && (*q == 'e' || *q == 'E')) {
    whole = false;
    ++q;
    if (q != end && (*q == '+' || *q == '-')) ++q;
    if (q == end || !isDigit(*q)) return false;
    while (q != end && isDigit(*q)) ++q;
  }
  p = q;
  return true;
}

bool literal(const char*& p, const char* end, std::string_view word) {
  if (static_cast<std::size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word)
    return false;
  p += word.size();
  return true;
}

bool plainString(const char*& p, const char* end, std::string_view* text) {
  if (p == end || *p != '"') return false;
  const char* start = ++p;
  while (p != end && *p != '"') {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c > 0x7E || c == '\\') return false;
    ++p;
  }
  if (p == end) return false;
  if (text) *text = std::string_view(start, static_cast<std::size_t>(p - start));
  ++p;
  return true;
}

}  // namespace

bool JsonText::object(const char*& p, const char* end, int depth, std::vector<Member>& members) {
  members.clear();
  if (depth >= kMaxDepth || p == end || *p != '{') return false;
  p = skipSpace(p + 1, end);
  if (p != end && *p == '}') {
    ++p;
    return true;
  }
  while (true) {
    std::string_view name;
    if (!plainString(p, end, &name)) return false;
    p = skipSpace(p, end);
    if (p == end || *p != ':') return false;
    p = skipSpace(p + 1, end);
    members.push_back({name, p});
    if (!skip(p, end, depth + 1)) return false;
    p = skipSpace(p, end);
    if (p == end) return false;
    if (*p == '}') {
      ++p;
      return true;
    }
    if (*p != ',') return false;
    p = skipSpace(p + 1, end);
  }
}

bool JsonText::skip(const char*& p, const char* end, int depth) {
  if (p == end || depth >= kMaxDepth) return false;
  switch (*p) {
    case '{': {
      std::vector<Member> members;
      return object(p, end, depth, members);
    }
    case '[': {
      if (!openArray(p, end)) return false;
      bool more = false;
      for (bool first = true;; first = false) {
        if (!nextElement(p, end, first, more)) return false;
        if (!more) return true;
        if (!skip(p, end, depth + 1)) return false;
      }
    }
    case '"':
      return plainString(p, end, nullptr);
    case 't':
      return literal(p, end, "true");
    case 'f':
      return literal(p, end, "false");
    case 'n':
      return literal(p, end, "null");
    default: {
      double ignored;
      return number(p, end, ignored);
    }
  }
}

bool JsonText::boolean(const char*& p, const char* end, bool& value) {
  if (literal(p, end, "true")) {
    value = true;
    return true;
  }
  if (literal(p, end, "false")) {
    value = false;
    return true;
  }
  return false;
}

bool JsonText::integer(const char*& p, const char* end, std::int64_t& value) {
  const char* q = p;
  bool whole = false;
  if (!numberToken(q, end, whole) || !whole) return false;
  const auto res = std::from_chars(p, q, value);
  if (res.ec != std::errc() || res.ptr != q) return false;
  p = q;
  return true;
}

bool JsonText::number(const char*& p, const char* end, double& value) {
  const char* q = p;
  bool whole = false;
  if (!numberToken(q, end, whole)) return false;
  if (whole) {
    // The full parser keeps integers as 64-bit values (so "-0" is zero), widened when read.
    std::int64_t i = 0;
    std::uint64_t u = 0;
    if (*p == '-') {
      const auto res = std::from_chars(p, q, i);
      if (res.ec == std::errc() && res.ptr == q) {
        value = static_cast<double>(i);
        p = q;
        return true;
      }
    } else {
      const auto res = std::from_chars(p, q, u);
      if (res.ec == std::errc() && res.ptr == q) {
        value = static_cast<double>(u);
        p = q;
        return true;
      }
    }
  }
  const auto res = std::from_chars(p, q, value);
  if (res.ec != std::errc() || res.ptr != q) return false;  // out of range: left to the parser
  p = q;
  return true;
}

bool JsonText::openArray(const char*& p, const char* end) {
  if (p == end || *p != '[') return false;
  ++p;
  return true;
}

bool JsonText::nextElement(const char*& p, const char* end, bool first, bool& more) {
  p = skipSpace(p, end);
  if (p == end) return false;
  if (*p == ']') {
    ++p;
    more = false;
    return true;
  }
  if (!first) {
    if (*p != ',') return false;
    p = skipSpace(p + 1, end);
  }
  more = true;
  return p != end;
}

}  // namespace plat
