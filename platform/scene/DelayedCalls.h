#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Weak.h"

namespace plat {

class Component;

// Named calls of a component after a delay, optionally repeating. They run once per frame in
// the order they fall due, keep running while the object is inactive, and die with the
// component. Cancelling by name leaves the component's other calls alone.
class DelayedCalls {
 public:
  void add(Component& owner, std::string name, double due, float interval,
           std::function<void()> fn);
  void cancel(const Component& owner, std::string_view name);
  void cancelAll(const Component& owner);
  bool pending(const Component& owner, std::string_view name) const;
  void run(double now);
  size_t count() const { return calls_.size(); }

 private:
  struct Call {
    Weak<Component> owner;
    const Component* ownerKey;
    std::string name;
    double due;
    float interval;
    std::function<void()> fn;
    bool cancelled = false;
    uint64_t order;
  };
  std::vector<Call> calls_;
  uint64_t nextOrder_ = 0;
};

}  // namespace plat
