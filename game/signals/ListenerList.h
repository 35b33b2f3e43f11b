#pragma once

#include <algorithm>
#include <vector>

namespace bakery {

// The listeners of one signal, called last registered first. A delivery calls every entry that
// was there when it began and is still there when its turn comes, each exactly once: an entry
// that leaves during a delivery leaves a hole, swept when the outermost delivery ends, so a
// removal never shifts entries under the running index (which would skip one or call one
// twice). Entries that join during a delivery wait for the next one.
template <class T>
class ListenerList {
 public:
  void add(T& l) {
    entries_.push_back(&l);
    ++count_;
  }
  // Removes the first occurrence; nothing when absent.
  void remove(T& l) {
    auto it = std::find(entries_.begin(), entries_.end(), &l);
    if (it == entries_.end()) return;
    --count_;
    if (depth_ == 0) {
      entries_.erase(it);
    } else {
      *it = nullptr;
      holes_ = true;
    }
  }
  int count() const { return count_; }

  template <class F>
  void forEachLastFirst(F&& call) {
    Delivery d(*this);
    for (size_t i = entries_.size(); i-- > 0;)
      if (T* l = entries_[i]) call(*l);
  }

 private:
  // Counts nested deliveries and sweeps the holes after the outermost, also when a call throws.
  struct Delivery {
    explicit Delivery(ListenerList& list) : list(list) { ++list.depth_; }
    ~Delivery() {
      if (--list.depth_ > 0 || !list.holes_) return;
      std::erase(list.entries_, nullptr);
      list.holes_ = false;
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;
    ListenerList& list;
  };

  std::vector<T*> entries_;
  int count_ = 0;
  int depth_ = 0;
  bool holes_ = false;
};

}  // namespace bakery
