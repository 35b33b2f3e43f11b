#pragma once

#include <memory>

namespace plat {

// Base of everything a weak handle can point at. The life token outlives the object, so a
// handle can tell that its target is gone without touching freed memory.
class Object {
 public:
  Object() : life_(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *life_ = false; }

  const std::shared_ptr<bool>& lifeToken() const { return life_; }

 private:
  std::shared_ptr<bool> life_;
};

}  // namespace plat
