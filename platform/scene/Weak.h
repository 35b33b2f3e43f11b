#pragma once

#include <memory>

#include "platform/scene/Object.h"

namespace plat {

// A reference to a scene object or component that reads as empty once its target is destroyed.
// Use it for every reference that can outlive what it points at.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) { reset(target); }
  Weak(T& target) { reset(&target); }

  void reset(T* target = nullptr) {
    ptr_ = target;
    if (target)
      life_ = static_cast<const Object*>(target)->lifeToken();
    else
      life_.reset();
  }

  T* get() const {
    if (!ptr_) return nullptr;
    auto life = life_.lock();
    return life && *life ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // True when both point at the same live target, or both are empty.
  bool operator==(const Weak& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<bool> life_;
};

}  // namespace plat
