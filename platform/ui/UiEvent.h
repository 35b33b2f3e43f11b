#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace plat {

// A list of listeners. Listeners may add or remove listeners (themselves included) while it
// is being raised: removed ones are not called again, added ones wait for the next raise.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int add(Listener fn) {
    listeners_.push_back({++lastId_, std::make_shared<Listener>(std::move(fn))});
    return lastId_;
  }
  void remove(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { listeners_.clear(); }
  size_t size() const { return listeners_.size(); }

  void invoke(Args... args) {
    const auto snapshot = listeners_;
    for (const Entry& e : snapshot) {
      const bool live = std::any_of(listeners_.begin(), listeners_.end(),
                                    [&](const Entry& l) { return l.id == e.id; });
      if (live) (*e.fn)(args...);
    }
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace plat
