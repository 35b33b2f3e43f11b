#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Number text the way .NET writes it with the invariant culture, so labels read as designed.
//
// Plain text: the shortest text that reads back as the same value, scientific only for very
// large or small magnitudes ("1E+07" for a float of ten million, "1E-05"); whole values have no
// ".0". NaN and infinities read "NaN", "Infinity", "-Infinity".
//
// Formats (`formatNumber`):
// - standard: a letter and an optional precision 0..99: F (fixed), N (fixed with thousands
//   separators), D (integers, zero padded), X/x (integers, hex), G (general), R (round trip),
//   E/e (scientific), P (percent, "12.50 %");
// - custom: '0' a required digit, '#' an optional one, '.' the decimal point, ',' between digits
//   groups thousands and right before the point divides by 1000, '%' multiplies by 100, quotes
//   and '\' write text as is, ';' separates positive;negative;zero sections.
// Rounding is half away from zero. Floats are first taken to 7 significant digits and doubles
// to 15, as .NET does for these formats, so 1.05f shows as "1.1" with "0.0".
// A value that rounds to zero is written without a minus sign ("-0.01" with "0.0" is "0.0").
// Scientific notation inside custom formats ("0.0E+0") is not supported.
// nullopt means the format does not apply: unknown letter, D or X on a fraction, an absurd
// precision, or scientific custom formats. Callers then show the format item as written.

std::string toText(float v);
std::string toText(double v);
std::string toText(int64_t v);
std::string toText(uint64_t v);

std::optional<std::string> formatNumber(float v, std::string_view format);
std::optional<std::string> formatNumber(double v, std::string_view format);
// `bits` is the width of the caller's type (32 or 64): it decides the hex text of negatives.
std::optional<std::string> formatNumber(int64_t v, std::string_view format, int bits = 64);
std::optional<std::string> formatNumber(uint64_t v, std::string_view format);

}  // namespace plat
