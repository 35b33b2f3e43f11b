#pragma once

#include "platform/scene/ObjectSlots.h"

namespace plat {

// Base of everything a weak handle can point at. Its slot outlives the object, so a handle can
// tell that its target is gone without touching freed memory.
class Object {
 public:
  Object() : slot_(ObjectSlots::acquire()), generation_(*slot_) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { ObjectSlots::release(slot_); }

  const ObjectSlots::Generation* slot() const { return slot_; }
  ObjectSlots::Generation generation() const { return generation_; }

 private:
  ObjectSlots::Generation* slot_;
  ObjectSlots::Generation generation_;
};

}  // namespace plat
