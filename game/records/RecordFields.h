#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/records/Record.h"
#include "game/records/RecordLimits.h"

// Each record lists its saved members once, in a static `fields(self, visit)`, and that one list
// drives both writing and reading; a member may name the limit its stored value must keep:
//
//   template <class Self, class Visit>
//   static void fields(Self& s, Visit& v) { Base::fields(s, v); v("coins", s.coins, kAmount); }
//
// The visitors below know the kinds of member a record may have, not how they are stored: the
// JSON forms are the record codec's (RecordText.cpp, RecordJson.cpp).

namespace bakery {

template <class T, class V>
concept HasFields = requires(T& t, V& v) {
  T::fields(t, v);
};

class FieldWriter;
class FieldReader;

// A member that is a list of objects, as a writer sees it.
class ObjectsOut {
 public:
  virtual std::size_t size() const = 0;
  // Hands element i's members to `out`.
  virtual void element(std::size_t i, FieldWriter& out) const = 0;

 protected:
  ~ObjectsOut() = default;
};

// A member that is a list of objects, as a reader fills it: a new list is built element by
// element and replaces the member only when it is whole.
class ObjectsIn {
 public:
  virtual void start(std::size_t expected) = 0;
  // Appends a new element, its members read from `in`.
  virtual void add(FieldReader& in) = 0;
  virtual void keep() = 0;

 protected:
  ~ObjectsIn() = default;
};

// Takes a record's members, in order, for output.
class FieldWriter {
 public:
  virtual void put(const char* name, float v) = 0;
  virtual void put(const char* name, std::int32_t v) = 0;
  virtual void put(const char* name, std::int64_t v) = 0;
  virtual void put(const char* name, bool v) = 0;
  virtual void put(const char* name, const std::vector<float>& v) = 0;
  virtual void put(const char* name, const std::vector<bool>& v) = 0;
  virtual void put(const char* name, const ObjectsOut& list) = 0;

  // What a field list calls; limits are for reading.
  template <class T>
  void operator()(const char* name, const T& value) {
    put(name, value);
  }
  template <class T, class L>
  void operator()(const char* name, const T& value, const Limit<L>&) {
    put(name, value);
  }
  template <class T>
  requires HasFields<const T, FieldWriter>
  void operator()(const char* name, const std::vector<T>& items) {
    const List<T> list(items);
    put(name, list);
  }

 protected:
  ~FieldWriter() = default;

 private:
  template <class T>
  class List final : public ObjectsOut {
   public:
    explicit List(const std::vector<T>& items) : items_(items) {}
    std::size_t size() const override { return items_.size(); }
    void element(std::size_t i, FieldWriter& out) const override { T::fields(items_[i], out); }

   private:
    const std::vector<T>& items_;
  };
};

// Sets a record's members from a stored form. A member the form lacks keeps its value; a limit
// is checked on the value the member ends with, read or kept. `limit` may be null.
class FieldReader {
 public:
  virtual void get(const char* name, float& v, const Limit<float>* limit) = 0;
  virtual void get(const char* name, std::int32_t& v, const Limit<std::int32_t>* limit) = 0;
  virtual void get(const char* name, std::int64_t& v) = 0;
  virtual void get(const char* name, bool& v) = 0;
  virtual void get(const char* name, std::vector<float>& v, const Limit<float>* limit) = 0;
  virtual void get(const char* name, std::vector<bool>& v) = 0;
  virtual void get(const char* name, ObjectsIn& list) = 0;

  // What a field list calls.
  void operator()(const char* name, float& v) { get(name, v, nullptr); }
  void operator()(const char* name, float& v, const Limit<float>& limit) { get(name, v, &limit); }
  void operator()(const char* name, std::int32_t& v) { get(name, v, nullptr); }
  void operator()(const char* name, std::int32_t& v, const Limit<std::int32_t>& limit) {
    get(name, v, &limit);
  }
  void operator()(const char* name, std::int64_t& v) { get(name, v); }
  void operator()(const char* name, bool& v) { get(name, v); }
  void operator()(const char* name, std::vector<float>& v) { get(name, v, nullptr); }
  void operator()(const char* name, std::vector<float>& v, const Limit<float>& limit) {
    get(name, v, &limit);
  }
  void operator()(const char* name, std::vector<bool>& v) { get(name, v); }
  template <class T>
  requires HasFields<T, FieldReader>
  void operator()(const char* name, std::vector<T>& items) {
    List<T> list(items);
    get(name, list);
  }

 protected:
  ~FieldReader() = default;

 private:
  template <class T>
  class List final : public ObjectsIn {
   public:
    explicit List(std::vector<T>& items) : items_(items) {}
    void start(std::size_t expected) override {
      built_.clear();
      built_.reserve(expected);
    }
    void add(FieldReader& in) override {
      T item{};
      T::fields(item, in);
      built_.push_back(std::move(item));
    }
    void keep() override { items_ = std::move(built_); }

   private:
    std::vector<T>& items_;
    std::vector<T> built_;
  };
};

// Ties a record type's field list to the Record interface.
template <class Derived, class Base = Record>
class RecordOf : public Base {
 public:
  std::string_view typeName() const override { return Derived::kTypeName; }
  void visit(FieldWriter& out) const override {
    Derived::fields(static_cast<const Derived&>(*this), out);
  }
  void visit(FieldReader& in) override { Derived::fields(static_cast<Derived&>(*this), in); }
  std::unique_ptr<Record> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace bakery
