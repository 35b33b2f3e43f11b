#pragma once

#include <memory>
#include <utility>

#include "platform/scene/Component.h"

namespace content {

// Holds a share of something its object needs until the object's own end.
class KeepAlive : public plat::Component {
 public:
  explicit KeepAlive(std::shared_ptr<void> held) : held_(std::move(held)) {}

 private:
  std::shared_ptr<void> held_;
};

}  // namespace content
