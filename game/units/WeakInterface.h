#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

// A weak handle to a component seen through one of its interfaces: empty once the component is
// destroyed, so a unit never calls into a carry stack or a ladder that has gone.
template <class I>
class WeakInterface {
 public:
  WeakInterface() = default;
  template <class C>
  WeakInterface(C* component) {  // NOLINT: converting on purpose
    reset(component);
  }

  template <class C>
  void reset(C* component) {
    owner_.reset(component);
    iface_ = component;
  }
  // For an interface pointer whose object is a component (anything else reads as empty).
  void resetFrom(I* iface) {
    auto* c = dynamic_cast<plat::Component*>(iface);
    owner_.reset(c);
    iface_ = c ? iface : nullptr;
  }
  void reset() {
    owner_.reset();
    iface_ = nullptr;
  }
  I* get() const { return owner_ ? iface_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  plat::Component* component() const { return owner_.get(); }

 private:
  plat::Weak<plat::Component> owner_;
  I* iface_ = nullptr;
};

}  // namespace bakery
