#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/Record.h"
#include "game/records/RecordLimits.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/JsonValues.h"

// Each record lists its saved members once, in a static `fields(self, visit)`, and that one list
// drives both writing and reading; a member may name the limit its stored value must keep:
//
//   template <class Self, class Visit>
//   static void fields(Self& s, Visit& v) { Base::fields(s, v); v("coins", s.coins, kAmount); }

namespace bakery {

template <class T, class V>
concept HasFields = requires(T& t, V& v) {
  T::fields(t, v);
};

class RecordWriter {
 public:
  explicit RecordWriter(plat::Json& out) : out_(out) {}

  template <class T>
  void operator()(const char* name, const T& value) {
    // Each name comes once, in order: append instead of the keyed insert, which searches.
    auto& members = out_.get_ref<plat::Json::object_t&>();
    members.plat::Json::object_t::Container::emplace_back(name, toJson(value));
  }
  template <class T, class L>
  void operator()(const char* name, const T& value, const Limit<L>&) {
    (*this)(name, value);
  }

  static plat::Json toJson(float v) { return plat::jsonFromFloat(v); }
  static plat::Json toJson(std::int32_t v) { return plat::Json(v); }
  static plat::Json toJson(std::int64_t v) { return plat::Json(v); }
  static plat::Json toJson(bool v) { return plat::Json(v); }
  static plat::Json toJson(const std::vector<bool>& v) { return plat::jsonFromBools(v); }
  template <class T>
  static plat::Json toJson(const std::vector<T>& items) {
    plat::Json arr = plat::Json::array();
    for (const T& item : items) arr.push_back(toJson(item));
    return arr;
  }
  template <class T>
  requires HasFields<const T, RecordWriter>
  static plat::Json toJson(const T& nested) {
    plat::Json obj = plat::Json::object();
    RecordWriter w(obj);
    T::fields(nested, w);
    return obj;
  }

 private:
  plat::Json& out_;
};

// Writes the compact JSON text straight from the field list, byte for byte what dumping the
// RecordWriter's value gives, without building that value: the save's hot path.
class RecordTextWriter {
 public:
  // Appends one object to `out`.
  template <class T>
  static void writeObject(std::string& out, const T& record) {
    RecordTextWriter w(out);
    out += '{';
    T::fields(record, w);
    out += '}';
  }

  template <class T>
  void operator()(const char* name, const T& value) {
    if (!first_) out_ += ',';
    first_ = false;
    // Member names are identifiers: nothing to escape.
    out_ += '"';
    out_ += name;
    out_ += "\":";
    put(value);
  }
  template <class T, class L>
  void operator()(const char* name, const T& value, const Limit<L>&) {
    (*this)(name, value);
  }

 private:
  explicit RecordTextWriter(std::string& out) : out_(out) {}

  void put(float v) { plat::appendJsonFloat(out_, v); }
  void put(bool v) { out_ += v ? "true" : "false"; }
  template <std::integral T>
  requires(!std::same_as<T, bool>)
  void put(T v) {
    char buf[24];
    out_.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  }
  void put(const std::vector<bool>& items) {
    out_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out_ += ',';
      put(static_cast<bool>(items[i]));
    }
    out_ += ']';
  }
  template <class T>
  void put(const std::vector<T>& items) {
    out_ += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i > 0) out_ += ',';
      put(items[i]);
    }
    out_ += ']';
  }
  template <class T>
  requires HasFields<const T, RecordTextWriter>
  void put(const T& nested) {
    writeObject(out_, nested);
  }

  std::string& out_;
  bool first_ = true;
};

// Reads a record's JSON text straight into its fields, for the plain text the save writes. It
// vouches only for text it reads to the very same values RecordReader would; on anything else
// (a wrong kind, a value outside its limit, a repeated member, text beyond JsonText) it gives up,
// and RecordReader decides on the parsed value, with its messages.
class RecordTextReader {
 public:
  // True when `text` was read into `record`, `found` set to how many of its members it had. On
  // false some members may have been read: reading the parsed value sets every member it holds.
  template <class T>
  static bool read(std::string_view text, T& record, std::size_t& found) {
    const char* p = text.data();
    const char* end = p + text.size();
    p = plat::JsonText::skipSpace(p, end);
    RecordTextReader r;
    if (!r.open(p, end, 0)) return false;
    T::fields(record, r);
    if (!r.finish()) return false;
    if (plat::JsonText::skipSpace(p, end) != end) return false;
    found = r.found_;
    return true;
  }

  template <class T>
  void operator()(const char* name, T& value) {
    if (!ok_) return;
    plat::JsonText::Member* m = find(name);
    if (m == nullptr) return;
    ++found_;
    const char* p = m->value;
    if (!take(p, value)) ok_ = false;
  }
  template <class T, class L>
  void operator()(const char* name, T& value, const Limit<L>& limit) {
    (*this)(name, value);
    if (ok_ && !within(value, limit)) ok_ = false;
  }

 private:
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
  template <class T>
  requires HasFields<T, RecordTextReader>
  bool take(const char*& p, T& nested) {
    RecordTextReader r;
    if (!r.open(p, end_, depth_ + 2)) return false;
    T::fields(nested, r);
    return r.finish();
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

class RecordReader {
 public:
  explicit RecordReader(const plat::Json& in) : in_(in) {
    if (!in.is_object())
      throw plat::JsonValueError("expected an object, found " + std::string(in.type_name()));
  }

  template <class T>
  void operator()(const char* name, T& value) {
    const auto it = in_.find(name);
    if (it == in_.end()) return;
    ++found_;
    try {
      fromJson(*it, value);
    } catch (const plat::JsonValueError& e) {
      throw plat::JsonValueError(std::string(name) + ": " + e.what());
    }
  }
  template <class T, class L>
  void operator()(const char* name, T& value, const Limit<L>& limit) {
    (*this)(name, value);
    try {
      keep(value, limit);
    } catch (const plat::JsonValueError& e) {
      throw plat::JsonValueError(std::string(name) + ": " + e.what());
    }
  }

  // A float that is no number (null is how one is written) would spread through every sum.
  static void fromJson(const plat::Json& j, float& v) {
    if (j.is_null()) throw plat::JsonValueError("expected a number, found null");
    v = plat::floatFromJson(j);
  }
  static void fromJson(const plat::Json& j, std::int32_t& v) { v = plat::int32FromJson(j); }
  static void fromJson(const plat::Json& j, std::int64_t& v) { v = plat::int64FromJson(j); }
  static void fromJson(const plat::Json& j, bool& v) { v = plat::boolFromJson(j); }
  static void fromJson(const plat::Json& j, std::vector<bool>& v) {
    requireArray(j);
    requireSize(j);
    v.clear();
    for (const auto& item : j) v.push_back(plat::boolFromJson(item));
  }
  template <class T>
  static void fromJson(const plat::Json& j, std::vector<T>& items) {
    requireArray(j);
    requireSize(j);
    std::vector<T> out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        T item{};
        fromJson(j[i], item);
        out.push_back(std::move(item));
      } catch (const plat::JsonValueError& e) {
        throw plat::JsonValueError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
    items = std::move(out);
  }
  template <class T>
  requires HasFields<T, RecordReader>
  static void fromJson(const plat::Json& j, T& nested) {
    RecordReader r(j);
    T::fields(nested, r);
  }

 private:
  static void requireArray(const plat::Json& j) {
    if (!j.is_array())
      throw plat::JsonValueError("expected an array, found " + std::string(j.type_name()));
  }
  static void requireSize(const plat::Json& j) {
    if (j.size() > limits::kMaxElements)
      throw plat::JsonValueError(std::to_string(j.size()) + " elements, more than " +
                                 std::to_string(limits::kMaxElements));
  }
  template <class T>
  static void keep(const T& v, const Limit<T>& limit) {
    if (!(v >= limit.min && v <= limit.max))  // so a NaN is outside too
      throw plat::JsonValueError(text(v) + " is outside " + text(limit.min) + " .. " +
                                 text(limit.max));
  }
  template <class T>
  static void keep(const std::vector<T>& items, const Limit<T>& limit) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      try {
        keep(items[i], limit);
      } catch (const plat::JsonValueError& e) {
        throw plat::JsonValueError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  static std::string text(float v) { return plat::dumpJson(plat::jsonFromFloat(v)); }
  static std::string text(std::int32_t v) { return std::to_string(v); }

  const plat::Json& in_;

 public:
  std::size_t found() const { return found_; }

 private:
  std::size_t found_ = 0;
};

// Ties a record type's field list to the Record interface.
template <class Derived, class Base = Record>
class RecordOf : public Base {
 public:
  std::string_view typeName() const override { return Derived::kTypeName; }
  void write(plat::Json& out) const override {
    RecordWriter w(out);
    Derived::fields(static_cast<const Derived&>(*this), w);
  }
  void writeText(std::string& out) const override {
    RecordTextWriter::writeObject(out, static_cast<const Derived&>(*this));
  }
  bool readText(std::string_view text, std::size_t& found) override {
    return RecordTextReader::read(text, static_cast<Derived&>(*this), found);
  }
  std::size_t read(const plat::Json& in) override {
    RecordReader r(in);
    Derived::fields(static_cast<Derived&>(*this), r);
    return r.found();
  }
  std::unique_ptr<Record> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace bakery
