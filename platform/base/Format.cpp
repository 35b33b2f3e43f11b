#include "platform/base/Format.h"

#include "platform/base/NumberFormat.h"

namespace plat {
namespace {

constexpr int kMaxAlignment = 1000;  // wider than any label; keeps a typo from eating memory

bool appendOptional(std::string& out, const std::optional<std::string>& s) {
  if (!s) return false;
  out += *s;
  return true;
}

}  // namespace

bool FormatArg::appendTo(std::string& out, std::string_view format) const {
  switch (kind_) {
    case Kind::Int:
      return appendOptional(out, formatNumber(i_, format, bits_));
    case Kind::UInt:
      return appendOptional(out, formatNumber(u_, format));
    case Kind::Float:
      return appendOptional(out, formatNumber(f_, format));
    case Kind::Double:
      return appendOptional(out, formatNumber(d_, format));
    case Kind::Bool:
      out += b_ ? "True" : "False";
      return true;
    case Kind::Char:
      out += c_;
      return true;
    case Kind::Text:
      out += text_;
      return true;
  }
  return false;
}

std::string formatArgs(std::string_view f, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(f.size() + 16 * args.size());
  size_t i = 0;
  while (i < f.size()) {
    const char c = f[i];
    if (c == '}') {
      // "}}" is one brace; a lone one is kept as written.
      out += '}';
      i += (i + 1 < f.size() && f[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    const size_t close = f.find('}', i + 1);
    if (close == std::string_view::npos) {
      out += f.substr(i);
      break;
    }
    const std::string_view item = f.substr(i, close - i + 1);
    const std::string_view body = f.substr(i + 1, close - i - 1);
    i = close + 1;

    // body = index[,alignment][:format]
    size_t p = 0;
    size_t index = 0;
    bool ok = p < body.size() && body[p] >= '0' && body[p] <= '9';
    while (ok && p < body.size() && body[p] >= '0' && body[p] <= '9') {
      index = index * 10 + size_t(body[p] - '0');
      ok = index < 1000000;
      ++p;
    }
    while (ok && p < body.size() && body[p] == ' ') ++p;
    int alignment = 0;
    if (ok && p < body.size() && body[p] == ',') {
      ++p;
      while (p < body.size() && body[p] == ' ') ++p;
      const bool left = p < body.size() && body[p] == '-';
      if (left) ++p;
      ok = p < body.size() && body[p] >= '0' && body[p] <= '9';
      while (ok && p < body.size() && body[p] >= '0' && body[p] <= '9') {
        alignment = alignment * 10 + (body[p] - '0');
        ok = alignment <= kMaxAlignment;
        ++p;
      }
      while (ok && p < body.size() && body[p] == ' ') ++p;
      if (left) alignment = -alignment;
    }
    std::string_view itemFormat;
    if (ok && p < body.size()) {
      ok = body[p] == ':';
      itemFormat = body.substr(p + 1);
    }
    std::string text;
    if (!ok || index >= args.size() || !args[index].appendTo(text, itemFormat)) {
      out += item;
      continue;
    }
    const size_t width = size_t(alignment < 0 ? -alignment : alignment);
    if (alignment > 0 && text.size() < width) out.append(width - text.size(), ' ');
    out += text;
    if (alignment < 0 && text.size() < width) out.append(width - text.size(), ' ');
  }
  return out;
}

}  // namespace plat
