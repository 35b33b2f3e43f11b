#pragma once

namespace bakery {

// Something that advances once per fixed step, driven by the run's Movers.
class IMove {
 public:
  virtual ~IMove() = default;
  virtual void move(float deltaTime) = 0;
};

}  // namespace bakery
