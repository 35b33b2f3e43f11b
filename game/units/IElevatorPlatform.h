#pragma once

namespace plat {
class Transform;
}

namespace bakery {

// The moving floor of an elevator. Assigning it a rider makes it carry that rider; the ladder
// tells the rider (Unit::elevatorEnabled) once the platform has it.
class IElevatorPlatform {
 public:
  virtual ~IElevatorPlatform() = default;
  virtual void assign(plat::Transform& rider) = 0;
};

}  // namespace bakery
