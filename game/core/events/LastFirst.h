#pragma once

#include <vector>

namespace bakery {

// Calls `call` on every entry from the last to the first, reading the list again before every
// call, so an entry may unregister itself (or others) while it is being called. The index is
// clamped to the current size before each call: a call that removes several entries must not
// send the loop past the end. Entries added during the pass sit above the index and wait for the
// next pass.
template <class T, class F>
void forEachLastFirst(const std::vector<T*>& list, F&& call) {
  for (auto i = static_cast<long>(list.size()) - 1; i >= 0; --i) {
    const auto size = static_cast<long>(list.size());
    if (i >= size) i = size - 1;
    if (i < 0) break;
    call(*list[static_cast<size_t>(i)]);
  }
}

}  // namespace bakery
