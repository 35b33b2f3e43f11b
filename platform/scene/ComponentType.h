#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class Component;

// Component lookup without dynamic_cast on every call. Each concrete component type gets a
// small id when its first instance is added; each type asked for keeps, per concrete id, whether
// the cast succeeds and by what pointer offset. The answer is worked out once per pair of types
// (by dynamic_cast), so a lookup is a table read per component. Offsets are fixed for a given
// most-derived type, virtual bases included.
class ComponentType {
 public:
  // A fresh id; 0 is never handed out (a component added without a type reads as 0).
  static uint32_t next();

  template <class T>
  static uint32_t id() {
    static const uint32_t kId = next();
    return kId;
  }

  // `c` as a T, or nullptr; `concrete` is c's own type id.
  template <class T>
  static T* cast(Component* c, uint32_t concrete) {
    // Per thread, so scenes on different threads never share a table being filled.
    thread_local std::vector<Entry> table;
    if (concrete >= table.size()) table.resize(concrete + 1);
    Entry& e = table[concrete];
    if (e.state == kUnknown) {
      T* t = dynamic_cast<T*>(c);
      e.state = t ? kYes : kNo;
      if (t) e.offset = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
    }
    return e.state == kYes ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + e.offset) : nullptr;
  }

 private:
  enum State : uint8_t { kUnknown, kYes, kNo };
  struct Entry {
    std::ptrdiff_t offset = 0;
    State state = kUnknown;
  };
};

}  // namespace plat
