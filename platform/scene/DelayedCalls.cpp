#include "platform/scene/DelayedCalls.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace plat {

void DelayedCalls::add(Component& owner, std::string name, double due, float interval,
                       std::function<void()> fn) {
  calls_.push_back(Call{Weak<Component>(owner), &owner, std::move(name), due, interval,
                        std::move(fn), false, nextOrder_++});
}

void DelayedCalls::cancel(const Component& owner, std::string_view name) {
  for (Call& c : calls_)
    if (c.ownerKey == &owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::cancelAll(const Component& owner) {
  for (Call& c : calls_)
    if (c.ownerKey == &owner) c.cancelled = true;
}

bool DelayedCalls::pending(const Component& owner, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.ownerKey == &owner && c.name == name && c.owner;
  });
}

void DelayedCalls::run(double now) {
  // Collect what is due first: calls added or cancelled by a running call take effect at once
  // for cancellation, and next frame for additions.
  std::vector<size_t> due;
  for (size_t i = 0; i < calls_.size(); ++i)
    if (!calls_[i].cancelled && calls_[i].due <= now) due.push_back(i);
  std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
    if (calls_[a].due != calls_[b].due) return calls_[a].due < calls_[b].due;
    return calls_[a].order < calls_[b].order;
  });
  std::vector<uint64_t> dueOrders;
  dueOrders.reserve(due.size());
  for (size_t i : due) dueOrders.push_back(calls_[i].order);

  for (uint64_t order : dueOrders) {
    auto it =
        std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == order; });
    if (it == calls_.end() || it->cancelled) continue;
    if (!it->owner) {
      it->cancelled = true;
      continue;
    }
    std::function<void()> fn = it->fn;  // the call may add calls and move the vector
    if (it->interval > 0.0f) {
      it->due += it->interval;
      if (it->due <= now) it->due = now + it->interval;  // never spin on a tiny interval
    } else {
      it->cancelled = true;
    }
    fn();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [](const Call& c) { return c.cancelled || !c.owner; }),
               calls_.end());
}

}  // namespace plat
