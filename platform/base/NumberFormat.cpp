#include "platform/base/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace plat {
namespace {

constexpr int kFloatCustomDigits = 7;
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatRoundTripDigits = 9;
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kMaxPrecision = 99;
constexpr int kIntegerDigits = 100;  // integers never switch to scientific

// A decimal number as a digit string: value = 0.d1d2d3... x 10^scale.
struct Digits {
  std::string d;  // no leading or trailing zeros; empty for zero
  int scale = 0;
  bool negative = false;
  bool floating = false;
};

void trim(Digits& x) {
  const size_t last = x.d.find_last_not_of('0');
  if (last == std::string::npos) {
    x.d.clear();
    x.scale = 0;
  } else {
    x.d.resize(last + 1);
  }
}

// Reads "d.ddde+xx" as printf and to_chars write it.
Digits fromScientific(std::string_view s, bool negative) {
  Digits x;
  x.negative = negative;
  x.floating = true;
  const size_t e = s.find_first_of("eE");
  for (char c : s.substr(0, e))
    if (c >= '0' && c <= '9') x.d += c;
  int exp = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    std::from_chars(s.data() + i, s.data() + s.size(), exp);
    if (neg) exp = -exp;
  }
  x.scale = exp + 1;
  trim(x);
  return x;
}

Digits fromSignificant(double v, int significant) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
  return fromScientific(buf, std::signbit(v));
}

template <class F>
Digits fromShortest(F v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  return fromScientific(std::string_view(buf, r.ptr - buf), std::signbit(v));
}

Digits fromInteger(uint64_t magnitude, bool negative) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  Digits x;
  x.d.assign(buf, r.ptr);
  x.scale = int(x.d.size());
  x.negative = negative;
  trim(x);
  return x;
}

// Keeps the first `keep` digits, rounding half away from zero.
void roundAt(Digits& x, int keep) {
  if (keep >= int(x.d.size())) return;
  if (keep < 0) {
    x.d.clear();
    x.scale = 0;
    return;
  }
  const bool up = x.d[keep] >= '5';
  x.d.resize(keep);
  if (up) {
    while (!x.d.empty() && x.d.back() == '9') x.d.pop_back();
    if (x.d.empty()) {
      x.d.assign(1, '1');
      x.scale += 1;
    } else {
      x.d.back()++;
    }
  }
  trim(x);
}

bool isZero(const Digits& x) {
  return x.d.empty();
}

std::string integerDigits(const Digits& x) {
  if (x.scale <= 0) return {};
  std::string s = x.d.substr(0, std::min<size_t>(x.scale, x.d.size()));
  s.append(size_t(x.scale) - s.size(), '0');
  return s;
}

char fractionDigit(const Digits& x, int i) {
  const int j = x.scale + i;
  return j < 0 || j >= int(x.d.size()) ? '0' : x.d[j];
}

std::string grouped(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    const size_t left = digits.size() - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

std::string minus(const Digits& x) {
  return x.negative && !isZero(x) ? "-" : "";
}

std::string fixed(Digits x, int decimals, bool group) {
  roundAt(x, x.scale + decimals);
  std::string ip = integerDigits(x);
  if (ip.empty()) ip.push_back('0');
  std::string out = minus(x);
  out += group ? grouped(ip) : ip;
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) out += fractionDigit(x, i);
  }
  return out;
}

std::string exponentText(int e, int minDigits, bool plusSign) {
  std::string digits = std::to_string(std::abs(e));
  if (int(digits.size()) < minDigits) digits.insert(0, size_t(minDigits) - digits.size(), '0');
  return (e < 0 ? "-" : (plusSign ? "+" : "")) + digits;
}

// The general form: fixed unless the magnitude needs more than maxDigits whole digits or the
// value is below 1e-4.
std::string general(const Digits& x, int maxDigits, char expChar) {
  // Only a floating zero keeps its sign: (-0.0f) reads "-0".
  if (isZero(x)) return x.negative && x.floating ? "-0" : "0";
  const std::string sign = x.negative ? "-" : "";
  const int n = int(x.d.size());
  if (x.scale > maxDigits || x.scale < -3) {
    std::string out = sign;
    out += x.d[0];
    if (n > 1) out.append(".").append(x.d, 1);
    out += expChar;
    return out.append(exponentText(x.scale - 1, 2, true));
  }
  if (x.scale <= 0) return sign + "0." + std::string(size_t(-x.scale), '0') + x.d;
  if (n <= x.scale) return sign + x.d + std::string(size_t(x.scale - n), '0');
  return sign + x.d.substr(0, x.scale) + "." + x.d.substr(x.scale);
}

std::string scientific(Digits x, int decimals, char expChar) {
  if (!isZero(x)) roundAt(x, decimals + 1);
  const int e = isZero(x) ? 0 : x.scale - 1;
  std::string out = minus(x) + (isZero(x) ? '0' : x.d[0]);
  if (decimals > 0) {
    out += '.';
    for (int i = 1; i <= decimals; ++i) out += i < int(x.d.size()) ? x.d[i] : '0';
  }
  return out + expChar + exponentText(e, 3, true);
}

// ---- custom formats ----

struct Token {
  enum Kind { Digit, Point, Text, Comma } kind;
  bool fraction = false;  // a digit placeholder after the point
  std::string text;
};

struct Section {
  std::vector<Token> tokens;
  int intPlaceholders = 0;
  int firstIntZero = -1;  // index among the whole-part placeholders of the first '0'
  int fracPlaceholders = 0;
  int fracRequired = 0;  // placeholders up to the last '0' after the point
  bool hasPoint = false;
  bool grouping = false;
  int scaleShift = 0;  // powers of ten from '%' and scaling commas
  bool empty = true;
};

// Splits at unquoted ';'. Returns false on a scientific custom format, which we don't do.
bool splitSections(std::string_view f, std::vector<std::string_view>& out) {
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.push_back(f.substr(start, i - start));
      start = i + 1;
    } else if ((c == 'E' || c == 'e') && i + 1 < f.size() &&
               (f[i + 1] == '+' || f[i + 1] == '-' || f[i + 1] == '0')) {
      return false;
    }
  }
  out.push_back(f.substr(start));
  return true;
}

Section parseSection(std::string_view f) {
  Section s;
  s.empty = f.empty();
  std::vector<int> commaPositions;
  auto text = [&s](std::string t) {
    if (!s.tokens.empty() && s.tokens.back().kind == Token::Text)
      s.tokens.back().text += t;
    else
      s.tokens.push_back({Token::Text, false, std::move(t)});
  };
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    switch (c) {
      case '0':
      case '#':
        s.tokens.push_back({Token::Digit, s.hasPoint, {}});
        if (s.hasPoint) {
          ++s.fracPlaceholders;
          if (c == '0') s.fracRequired = s.fracPlaceholders;
        } else {
          if (c == '0' && s.firstIntZero < 0) s.firstIntZero = s.intPlaceholders;
          ++s.intPlaceholders;
        }
        break;
      case '.':
        if (s.hasPoint) {
          break;  // only the first point counts; later ones are dropped
        }
        s.hasPoint = true;
        s.tokens.push_back({Token::Point, false, {}});
        break;
      case ',':
        if (!s.hasPoint && s.intPlaceholders > 0) commaPositions.push_back(s.intPlaceholders);
        s.tokens.push_back({Token::Comma, false, {}});
        break;
      case '%':
        s.scaleShift += 2;
        text("%");
        break;
      case '\\':
        if (i + 1 < f.size()) text(std::string(1, f[++i]));
        break;
      case '\'':
      case '"': {
        const size_t end = f.find(c, i + 1);
        text(std::string(f.substr(i + 1, end == std::string_view::npos ? end : end - i - 1)));
        i = end == std::string_view::npos ? f.size() : end;
        break;
      }
      default:
        text(std::string(1, c));
    }
  }
  // Commas right after the last whole-part placeholder divide by 1000; any other groups.
  for (auto it = commaPositions.rbegin(); it != commaPositions.rend(); ++it) {
    if (*it == s.intPlaceholders && !s.grouping)
      s.scaleShift -= 3;
    else
      s.grouping = true;
  }
  if (!commaPositions.empty() && commaPositions.front() < s.intPlaceholders) s.grouping = true;
  return s;
}

std::string renderSection(const Section& s, Digits x, bool withSign) {
  x.scale += isZero(x) ? 0 : s.scaleShift;
  roundAt(x, x.scale + s.fracPlaceholders);

  std::string whole = integerDigits(x);
  const int required = s.firstIntZero < 0 ? 0 : s.intPlaceholders - s.firstIntZero;
  if (int(whole.size()) < required) whole.insert(0, size_t(required) - whole.size(), '0');
  std::string frac;
  for (int i = 0; i < s.fracPlaceholders; ++i) frac += fractionDigit(x, i);
  while (int(frac.size()) > s.fracRequired && frac.back() == '0') frac.pop_back();

  const int n = int(whole.size());
  std::string out = withSign ? minus(x) : "";
  auto emitWhole = [&](int from, int to) {
    for (int j = from; j < to; ++j) {
      out += whole[j];
      const int left = n - 1 - j;
      if (s.grouping && left > 0 && left % 3 == 0) out += ',';
    }
  };
  int intIndex = 0;
  int fracIndex = 0;
  bool wholeDone = s.intPlaceholders > 0;
  for (const Token& t : s.tokens) {
    switch (t.kind) {
      case Token::Digit:
        if (!t.fraction) {
          // A whole-part placeholder: the number's digits line up from the right, and any
          // extra digits come out at the first placeholder.
          const int j = intIndex - (s.intPlaceholders - n);
          if (intIndex == 0 && j > 0) emitWhole(0, j);
          if (j >= 0) emitWhole(j, j + 1);
          ++intIndex;
        } else {
          if (fracIndex < int(frac.size())) out += frac[fracIndex];
          ++fracIndex;
        }
        break;
      case Token::Point:
        if (!wholeDone) {
          // ".00": the whole part has no placeholder of its own.
          emitWhole(0, n);
          wholeDone = true;
        }
        if (!frac.empty()) out += '.';
        break;
      case Token::Text:
        out += t.text;
        break;
      case Token::Comma:
        break;
    }
  }
  return out;
}

std::optional<std::string> custom(const Digits& value, std::string_view format) {
  std::vector<std::string_view> parts;
  if (!splitSections(format, parts)) return std::nullopt;
  std::vector<Section> sections;
  for (size_t i = 0; i < parts.size() && i < 3; ++i) sections.push_back(parseSection(parts[i]));

  size_t pick = 0;
  if (value.negative && !isZero(value) && sections.size() > 1 && !sections[1].empty) pick = 1;
  if (sections.size() > 2 && !sections[2].empty) {
    // The zero section also takes values that round to zero in the section they'd use.
    Digits rounded = value;
    if (!isZero(rounded)) rounded.scale += sections[pick].scaleShift;
    roundAt(rounded, rounded.scale + sections[pick].fracPlaceholders);
    if (isZero(rounded)) pick = 2;
  }
  // An explicit negative or zero section writes its own sign, or none.
  return renderSection(sections[pick], value, pick == 0);
}

struct Standard {
  char letter = 0;
  int precision = -1;  // -1: none given
};

// A letter and up to two digits is a standard format; anything else is custom.
std::optional<Standard> parseStandard(std::string_view f) {
  if (f.empty() || f.size() > 3) return std::nullopt;
  const char c = f[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  Standard s{c, -1};
  if (f.size() > 1) {
    int p = 0;
    for (char d : f.substr(1)) {
      if (d < '0' || d > '9') return std::nullopt;
      p = p * 10 + (d - '0');
    }
    s.precision = p;
  }
  return s;
}

bool looksStandard(std::string_view f) {
  if (f.empty()) return false;
  const char c = f[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  for (char d : f.substr(1))
    if (d < '0' || d > '9') return false;
  return true;
}

std::string special(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

// The formats shared by every number kind, from its exact (integers) or custom-precision
// (floats) digits. `shortest` gives the round-trip digits for G and R.
std::optional<std::string> formatDigits(const Digits& value, const Digits& shortest,
                                        int roundTripDigits, std::string_view format) {
  if (format.empty())
    return general(shortest, std::max(int(shortest.d.size()), roundTripDigits), 'E');
  if (!looksStandard(format)) return custom(value, format);
  const auto st = parseStandard(format);
  if (!st || st->precision > kMaxPrecision) return std::nullopt;
  const int p = st->precision;
  switch (st->letter) {
    case 'F':
    case 'f':
      return fixed(value, p < 0 ? 2 : p, false);
    case 'N':
    case 'n':
      return fixed(value, p < 0 ? 2 : p, true);
    case 'P':
    case 'p': {
      Digits x = value;
      if (!isZero(x)) x.scale += 2;
      return fixed(x, p < 0 ? 2 : p, false) + " %";
    }
    case 'E':
    case 'e':
      return scientific(value, p < 0 ? 6 : p, st->letter);
    case 'G':
    case 'g':
    case 'R':
    case 'r': {
      const char e = (st->letter == 'g' || st->letter == 'r') ? 'e' : 'E';
      if (p <= 0 || st->letter == 'R' || st->letter == 'r')
        return general(shortest, std::max(int(shortest.d.size()), roundTripDigits), e);
      Digits x = value;
      roundAt(x, p);
      return general(x, p, e);
    }
    default:
      return std::nullopt;
  }
}

template <class F>
std::optional<std::string> formatFloating(F v, std::string_view format, int customDigits,
                                          int roundTripDigits) {
  if (!std::isfinite(v)) return special(double(v));
  const auto st = parseStandard(format);
  if (st && (st->letter == 'D' || st->letter == 'd' || st->letter == 'X' || st->letter == 'x'))
    return std::nullopt;
  if (st && (st->letter == 'G' || st->letter == 'g') && st->precision > 0 &&
      st->precision <= kMaxPrecision) {
    Digits x = fromSignificant(double(v), st->precision);
    return general(x, st->precision, st->letter == 'g' ? 'e' : 'E');
  }
  return formatDigits(fromSignificant(double(v), customDigits), fromShortest(v), roundTripDigits,
                      format);
}

std::optional<std::string> formatInteger(uint64_t magnitude, bool negative, std::string_view format,
                                         int bits) {
  const Digits x = fromInteger(magnitude, negative);
  const auto st = parseStandard(format);
  if (st && st->precision <= kMaxPrecision) {
    const int p = std::max(st->precision, 0);
    if (st->letter == 'D' || st->letter == 'd') {
      std::string digits = magnitude == 0 ? "0" : integerDigits(x);
      if (int(digits.size()) < p) digits.insert(0, size_t(p) - digits.size(), '0');
      return (negative ? "-" : "") + digits;
    }
    if (st->letter == 'X' || st->letter == 'x') {
      uint64_t u = negative ? uint64_t(0) - magnitude : magnitude;
      if (bits == 32) u &= 0xffffffffull;
      char buf[32];
      const auto r = std::to_chars(buf, buf + sizeof buf, u, 16);
      std::string digits(buf, r.ptr);
      if (st->letter == 'X')
        for (char& c : digits) c = char(std::toupper(static_cast<unsigned char>(c)));
      if (int(digits.size()) < p) digits.insert(0, size_t(p) - digits.size(), '0');
      return digits;
    }
  }
  return formatDigits(x, x, kIntegerDigits, format);
}

}  // namespace

std::string toText(float v) {
  return *formatNumber(v, {});
}
std::string toText(double v) {
  return *formatNumber(v, {});
}
std::string toText(int64_t v) {
  return *formatNumber(v, {});
}
std::string toText(uint64_t v) {
  return *formatNumber(v, {});
}

std::optional<std::string> formatNumber(float v, std::string_view format) {
  return formatFloating(v, format, kFloatCustomDigits, kFloatRoundTripDigits);
}

std::optional<std::string> formatNumber(double v, std::string_view format) {
  return formatFloating(v, format, kDoubleCustomDigits, kDoubleRoundTripDigits);
}

std::optional<std::string> formatNumber(int64_t v, std::string_view format, int bits) {
  const bool negative = v < 0;
  const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(v) : uint64_t(v);
  return formatInteger(magnitude, negative, format, bits);
}

std::optional<std::string> formatNumber(uint64_t v, std::string_view format) {
  return formatInteger(v, false, format, 64);
}

}  // namespace plat
