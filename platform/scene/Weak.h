#pragma once

#include <cstddef>

#include "platform/scene/Object.h"

namespace plat {

// A reference to a scene object or component that reads as empty once its target is destroyed.
// Use it for every reference that can outlive what it points at. It keeps its target's slot and
// generation: reading compares the two, with no count to touch.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) { reset(target); }
  Weak(T& target) { reset(&target); }

  void reset(T* target = nullptr) {
    ptr_ = target;
    if (target) {
      const Object* object = static_cast<const Object*>(target);
      slot_ = object->slot();
      generation_ = object->generation();
    } else {
      slot_ = nullptr;
      generation_ = 0;
    }
  }

  T* get() const { return ptr_ && *slot_ == generation_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // True when both point at the same live target, or both are empty.
  bool operator==(const Weak& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  const ObjectSlots::Generation* slot_ = nullptr;
  ObjectSlots::Generation generation_ = 0;
};

}  // namespace plat
