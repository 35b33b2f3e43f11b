#pragma once

#include <functional>

namespace bakery {

// Something whose walking speed others follow (a pet keeps pace with its owner).
class IChangeSpeed {
 public:
  virtual ~IChangeSpeed() = default;
  virtual float speed() const = 0;
  virtual void notifySpeedChange(std::function<void()> notify) = 0;
};

}  // namespace bakery
