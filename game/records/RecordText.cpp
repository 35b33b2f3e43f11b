#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/Record.h"
#include "game/records/RecordFields.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/JsonValues.h"

// The compact JSON text of a record, written and read straight from its field list: the save's
// hot path, byte for byte and value for value what the JSON value form gives (RecordJson.cpp).

namespace bakery {
namespace {

class TextWriter final : public FieldWriter {
 public:
  explicit TextWriter(std::string& out) : out_(out) {}

  // Appends one object to `out`.
  template <class Visit>
  static void object(std::string& out, Visit&& visit) {
    TextWriter w(out);
    out += '{';
    visit(w);
    out += '}';
  }

  void put(const char* name, float v) override { member(name, v); }
  void put(const char* name, std::int32_t v) override { member(name, v); }
  void put(const char* name, std::int64_t v) override { member(name, v); }
  void put(const char* name, bool v) override { member(name, v); }
  void put(const char* name, const std::vector<float>& v) override { member(name, v); }
  void put(const char* name, const std::vector<bool>& v) override { member(name, v); }
  void put(const char* name, const ObjectsOut& list) override {
    open(name);
    out_ += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out_ += ',';
      object(out_, [&](FieldWriter& w) { list.element(i, w); });
    }
    out_ += ']';
  }

 private:
  void open(const char* name) {
    if (!first_) out_ += ',';
    first_ = false;
    // Member names are identifiers: nothing to escape.
    out_ += '"';
    out_ += name;
    out_ += "\":";
  }
  template <class T>
  void member(const char* name, const T& value) {
    open(name);
    value_(value);
  }

  void value_(float v) { plat::appendJsonFloat(out_, v); }
  void value_(bool v) { out_ += v ? "true" : "false"; }
  template <std::integral T>
  requires(!std::same_as<T, bool>) void value_(T v) {
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  }
  void value_(const std::vector<bool>& items) {
    out_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out_ += ',';
      value_(static_cast<bool>(items[i]));
    }
    out_ += ']';
  }
  void value_(const std::vector<float>& items) {
    out_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out_ += ',';
      value_(items[i]);
    }
    out_ += ']';
  }

  std::string& out_;
  bool first_ = true;
};

// Reads a record's JSON text straight into its fields, for the plain text the save writes. It
// vouches only for text it reads to the very same values the JSON value reader would; on
// anything else (a wrong kind, a value outside its limit, a repeated member, text beyond
// JsonText) it gives up, and the value reader decides on the parsed value, with its messages.
class TextReader final : public FieldReader {
 public:
  // Opens the object at `p`; false when it is no object JsonText reads.
  bool open(const char*& p, const char* end, int depth) {
    end_ = end;
    depth_ = depth;
    return plat::JsonText::object(p, end, depth, members_);
  }
  // Members read twice would be read by the parser as the last of them: left to it.
  bool finish() const {
    if (!ok_) return false;
    for (const auto& m : members_) {
      if (m.used) continue;
      for (const auto& other : members_) {
        if (other.used && other.name == m.name) return false;
      }
    }
    return true;
  }
  std::size_t found() const { return found_; }

  void get(const char* name, float& v, const Limit<float>* limit) override {
    limited(name, v, limit);
  }
  void get(const char* name, std::int32_t& v, const Limit<std::int32_t>* limit) override {
    limited(name, v, limit);
  }
  void get(const char* name, std::int64_t& v) override { member(name, v); }
  void get(const char* name, bool& v) override { member(name, v); }
  void get(const char* name, std::vector<float>& v, const Limit<float>* limit) override {
    limited(name, v, limit);
  }
  void get(const char* name, std::vector<bool>& v) override { member(name, v); }
  void get(const char* name, ObjectsIn& list) override { member(name, list); }

 private:
  template <class T>
  void member(const char* name, T& value) {
    if (!ok_) return;
    plat::JsonText::Member* m = find(name);
    if (m == nullptr) return;
    ++found_;
    const char* p = m->value;
    if (!take(p, value)) ok_ = false;
  }
  template <class T, class L>
  void limited(const char* name, T& value, const Limit<L>* limit) {
    member(name, value);
    if (limit && ok_ && !within(value, *limit)) ok_ = false;
  }

  plat::JsonText::Member* find(const char* name) {
    const std::string_view wanted(name);
    // Members come in field order when the save wrote them: look where the last one was first.
    for (std::size_t n = 0, i = next_; n < members_.size(); ++n, ++i) {
      if (i == members_.size()) i = 0;
      auto& m = members_[i];
      if (!m.used && m.name == wanted) {
        m.used = true;
        next_ = i + 1;
        return &m;
      }
    }
    return nullptr;
  }

  bool take(const char*& p, float& v) {
    double d = 0;
    if (!plat::JsonText::number(p, end_, d)) return false;
    v = static_cast<float>(d);
    return std::isfinite(v);
  }
  bool take(const char*& p, std::int32_t& v) {
    std::int64_t i = 0;
    if (!plat::JsonText::integer(p, end_, i)) return false;
    if (i < INT32_MIN || i > INT32_MAX) return false;
    v = static_cast<std::int32_t>(i);
    return true;
  }
  bool take(const char*& p, std::int64_t& v) { return plat::JsonText::integer(p, end_, v); }
  bool take(const char*& p, bool& v) { return plat::JsonText::boolean(p, end_, v); }
  template <class T>
  bool take(const char*& p, std::vector<T>& items) {
    if (!plat::JsonText::openArray(p, end_)) return false;
    std::vector<T> out;
    bool more = false;
    for (bool first = true;; first = false) {
      if (!plat::JsonText::nextElement(p, end_, first, more)) return false;
      if (!more) break;
      if (out.size() == limits::kMaxElements) return false;
      T item{};
      if (!take(p, item)) return false;
      out.push_back(std::move(item));
    }
    items = std::move(out);
    return true;
  }
  bool take(const char*& p, ObjectsIn& list) {
    if (!plat::JsonText::openArray(p, end_)) return false;
    list.start(0);
    std::size_t count = 0;
    bool more = false;
    for (bool first = true;; first = false) {
      if (!plat::JsonText::nextElement(p, end_, first, more)) return false;
      if (!more) break;
      if (count == limits::kMaxElements) return false;
      TextReader r;
      if (!r.open(p, end_, depth_ + 2)) return false;
      list.add(r);
      if (!r.finish()) return false;
      ++count;
    }
    list.keep();
    return true;
  }

  template <class T>
  static bool within(const T& v, const Limit<T>& limit) {
    return v >= limit.min && v <= limit.max;
  }
  template <class T>
  static bool within(const std::vector<T>& items, const Limit<T>& limit) {
    for (const T& v : items) {
      if (!within(v, limit)) return false;
    }
    return true;
  }

  std::vector<plat::JsonText::Member> members_;
  const char* end_ = nullptr;
  int depth_ = 0;
  std::size_t next_ = 0;
  std::size_t found_ = 0;
  bool ok_ = true;
};

}  // namespace

void Record::writeText(std::string& out) const {
  TextWriter::object(out, [this](FieldWriter& w) { visit(w); });
}

bool Record::readText(std::string_view text, std::size_t& found) {
  const char* p = text.data();
  const char* end = p + text.size();
  p = plat::JsonText::skipSpace(p, end);
  TextReader r;
  if (!r.open(p, end, 0)) return false;
  visit(r);
  if (!r.finish()) return false;
  if (plat::JsonText::skipSpace(p, end) != end) return false;
  found = r.found();
  return true;
}

}  // namespace bakery
