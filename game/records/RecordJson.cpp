/*
 * Turns records into JSON values and back by passing a visitor to the record, which runs its own
 * field list over it. The writer appends members to an object, while the reader looks each one up
 * by name, converts it and then checks its limit. A bad value throws, and the path to it is put
 * together as the exception climbs out. checkJson reads into a new record and turns that exception
 * into a failed outcome; in strict mode it also writes the record back to find names the record
 * does not have.
 */
#include "game/records/RecordJson.h"

#include <optional>
#include <string>
#include <vector>

#include "game/records/RecordFields.h"

namespace bakery {
namespace {

class JsonWriter final : public FieldWriter {
 public:
  explicit JsonWriter(plat::Json& out) : out_(out) {}

  void put(const char* name, float v) override { member(name, plat::jsonFromFloat(v)); }
  void put(const char* name, std::int32_t v) override { member(name, plat::Json(v)); }
  void put(const char* name, std::int64_t v) override { member(name, plat::Json(v)); }
  void put(const char* name, bool v) override { member(name, plat::Json(v)); }
  void put(const char* name, const std::vector<float>& v) override {
    plat::Json arr = plat::Json::array();
    for (float item : v) arr.push_back(plat::jsonFromFloat(item));
    member(name, std::move(arr));
  }
  void put(const char* name, const std::vector<bool>& v) override {
    member(name, plat::jsonFromBools(v));
  }
  void put(const char* name, const ObjectsOut& list) override {
    plat::Json arr = plat::Json::array();
    for (std::size_t i = 0; i < list.size(); ++i) {
      plat::Json obj = plat::Json::object();
      // Each element gets its own writer on its own object, so its members do not mix with those
      // of the enclosing record.
      JsonWriter w(obj);
      list.element(i, w);
      arr.push_back(std::move(obj));
    }
    member(name, std::move(arr));
  }

 private:
  void member(const char* name, plat::Json value) {
    // Each name comes once, in order: append instead of the keyed insert, which searches.
    auto& members = out_.get_ref<plat::Json::object_t&>();
    // The qualified call reaches the container beneath the ordered object and skips its key check,
    // so a name listed twice would be stored twice.
    members.plat::Json::object_t::Container::emplace_back(name, std::move(value));
  }

  // Must already be a JSON object, since get_ref throws on another type, and must outlive the
  // writer.
  plat::Json& out_;
};

class JsonReader final : public FieldReader {
 public:
  explicit JsonReader(const plat::Json& in) : in_(in) {
    // Looking a key up in a non-object finds nothing, so without this check a number or an array
    // would pass as a record with all its members missing.
    if (!in.is_object())
      throw plat::JsonValueError("expected an object, found " + std::string(in.type_name()));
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
  // Adds one step of the path to an error on its way out. A bad tile in the third owned pet ends
  // up as "ownedPets: [2]: tile: ...".
  template <class F>
  static void named(const std::string& prefix, F&& f) {
    try {
      f();
    } catch (const plat::JsonValueError& e) {
      throw plat::JsonValueError(prefix + ": " + e.what());
    }
  }

  template <class T>
  void member(const char* name, T& value) {
    const auto it = in_.find(name);
    if (it == in_.end()) return;
    // Counted before conversion, and a list counts once however long it is, because its elements
    // are read by readers with counts of their own.
    ++found_;
    named(name, [&] { take(*it, value); });
  }
  template <class T, class L>
  void limited(const char* name, T& value, const Limit<L>* limit) {
    member(name, value);
    // The value is already stored when the limit is checked, so a refused value stays in the
    // record after the throw.
    if (limit) named(name, [&] { keep(value, *limit); });
  }

  // A float that is no number (null is how one is written) would spread through every sum.
  static void take(const plat::Json& j, float& v) {
    if (j.is_null()) throw plat::JsonValueError("expected a number, found null");
    v = plat::floatFromJson(j);
  }
  static void take(const plat::Json& j, std::int32_t& v) { v = plat::int32FromJson(j); }
  static void take(const plat::Json& j, std::int64_t& v) { v = plat::int64FromJson(j); }
  static void take(const plat::Json& j, bool& v) { v = plat::boolFromJson(j); }
  static void take(const plat::Json& j, std::vector<bool>& v) {
    requireArray(j);
    requireSize(j);
    v.clear();
    for (const auto& item : j) v.push_back(plat::boolFromJson(item));
  }
  static void take(const plat::Json& j, std::vector<float>& items) {
    requireArray(j);
    requireSize(j);
    // Built aside so that a bad item leaves the member's old list in place.
    std::vector<float> out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      float item{};
      named("[" + std::to_string(i) + "]", [&] { take(j[i], item); });
      out.push_back(item);
    }
    items = std::move(out);
  }
  static void take(const plat::Json& j, ObjectsIn& list) {
    requireArray(j);
    requireSize(j);
    list.start(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      named("[" + std::to_string(i) + "]", [&] {
        JsonReader r(j[i]);
        // A throw here skips the keep() after the loop, so a half-built list never replaces the
        // member.
        list.add(r);
      });
    }
    list.keep();
  }

  // Iterating a JSON object would walk its values, so the type has to be checked before the
  // elements are read.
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
  // Chosen for lists, where T is the element type; every item must be in range, and an empty list
  // passes.
  template <class T>
  static void keep(const std::vector<T>& items, const Limit<T>& limit) {
    for (std::size_t i = 0; i < items.size(); ++i)
      named("[" + std::to_string(i) + "]", [&] { keep(items[i], limit); });
  }
  static std::string text(float v) { return plat::dumpJson(plat::jsonFromFloat(v)); }
  static std::string text(std::int32_t v) { return std::to_string(v); }

  const plat::Json& in_;
  std::size_t found_ = 0;
};

// Members of `json` that the record's own form does not have, searched through nested objects
// and arrays of objects. Optional rather than empty-for-none: a member may be named "".
std::optional<std::string> firstUnknown(const plat::Json& json, const plat::Json& known,
                                        const std::string& at) {
  for (const auto& [name, value] : json.items()) {
    const auto it = known.find(name);
    const std::string path = at.empty() ? name : at + "." + name;
    if (it == known.end()) return path;
    if (value.is_object() && it->is_object()) {
      if (auto deeper = firstUnknown(value, *it, path)) return deeper;
    }
    // Only lists of objects have names to compare. An empty known list offers no shape to compare
    // with, so it is passed over.
    if (value.is_array() && it->is_array() && !it->empty() && it->front().is_object()) {
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_object()) continue;
        // Element i is compared with its own written form; if the input list is longer, the first
        // element's shape stands for the rest. An extra "x" in the second owned pet is reported as
        // "ownedPets[1].x".
        const auto& shape = i < it->size() ? (*it)[i] : it->front();
        auto deeper = firstUnknown(value[i], shape, path + "[" + std::to_string(i) + "]");
        if (deeper) return deeper;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

plat::Json toJson(const Record& record) {
  plat::Json j = plat::Json::object();
  JsonWriter w(j);
  record.visit(w);
  return j;
}

// Returns how many of the record's members the object had. When it throws, members read before the
// bad value stay changed, so use a new record if the old one must survive a failure.
std::size_t readJson(Record& record, const plat::Json& in) {
  JsonReader r(in);
  record.visit(r);
  return r.found();
}

plat::Outcome<std::unique_ptr<Record>> checkJson(const RecordRegistry& registry,
                                                 std::string_view name, const plat::Json& json,
                                                 bool strict) {
  using Result = plat::Outcome<std::unique_ptr<Record>>;
  const RecordRegistry::Type* type = registry.find(name);
  if (type == nullptr)
    return Result::failure("no record type is saved under \"" + std::string(name) + "\"");
  if (!json.is_object()) {
    return Result::failure("a " + type->typeName + " is a JSON object, not " + json.type_name());
  }
  // A new record supplies the defaults for members the JSON lacks, and is simply dropped on
  // failure.
  auto record = type->make();
  try {
    readJson(*record, json);
  } catch (const plat::JsonValueError& e) {
    // With type name GameStatus and a null coins, the message reads "GameStatus.coins: expected a
    // number, found null".
    return Result::failure(type->typeName + "." + e.what());
  }
  if (strict) {
    // Writing the record back gives the full set of names it knows, so members absent from the
    // input are accepted and only extra ones fail.
    if (auto unknown = firstUnknown(json, toJson(*record), "")) {
      return Result::failure(type->typeName + " has no member \"" + *unknown + "\"");
    }
  }
  return Result::success(std::move(record));
}

}  // namespace bakery
