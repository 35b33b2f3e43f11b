#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/Record.h"
#include "game/core/RecordLimits.h"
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
