#include "platform/scene/ObjectSlots.h"

#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

namespace {

// Slots come in blocks that never move or go, so a handle's pointer stays readable.
constexpr std::size_t kBlockSlots = 4096;

struct SlotTable {
  std::mutex mutex;  // objects are made on any thread that runs a scene; reads take no lock
  std::vector<std::unique_ptr<ObjectSlots::Generation[]>> blocks;
  std::size_t usedInLastBlock = kBlockSlots;
  std::vector<ObjectSlots::Generation*> free;
};

SlotTable& table() {
  // Never destroyed: objects and handles in static storage may outlive any other static.
  static SlotTable* slots = new SlotTable;
  return *slots;
}

}  // namespace

ObjectSlots::Generation* ObjectSlots::acquire() {
  SlotTable& t = table();
  std::lock_guard lock(t.mutex);
  if (!t.free.empty()) {
    Generation* slot = t.free.back();
    t.free.pop_back();
    return slot;
  }
  if (t.usedInLastBlock == kBlockSlots) {
    t.blocks.push_back(std::make_unique<Generation[]>(kBlockSlots));
    t.usedInLastBlock = 0;
  }
  return &t.blocks.back()[t.usedInLastBlock++];
}

void ObjectSlots::release(Generation* slot) {
  SlotTable& t = table();
  std::lock_guard lock(t.mutex);
  // A slot whose generation would wrap round is retired, so no old handle can come back to life.
  if (*slot == std::numeric_limits<Generation>::max()) return;
  ++*slot;
  t.free.push_back(slot);
}

}  // namespace plat
