#pragma once

#include <cstdint>

namespace plat {

// The generations weak handles check. Every live object holds one slot; destroying the object
// moves the slot's generation on, so a handle that kept the old one reads as empty, and the slot
// goes back for reuse. Slots are never freed: a handle can be read after its target, or the
// scene, is long gone, even while the program shuts down.
class ObjectSlots {
 public:
  using Generation = std::uint32_t;

  // A slot holding its current generation, for a new object.
  static Generation* acquire();
  // The object is gone: its generation moves on and the slot can be reused.
  static void release(Generation* slot);
};

}  // namespace plat
