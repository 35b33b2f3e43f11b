#pragma once

#include <functional>

namespace plat {
class Template;
}

namespace bakery {

// The hat someone wears, for followers that dress alike.
class IChangeHat {
 public:
  virtual ~IChangeHat() = default;
  virtual const plat::Template* hatTemplate() const = 0;
  virtual void notifyChangeHat(std::function<void()> notify) = 0;
};

}  // namespace bakery
