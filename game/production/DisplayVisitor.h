#pragma once

namespace plat {
class Collider;
}

namespace bakery {

class Collector;
class ICarrier;

// Who stepped into a station's volume: the unit, and its carry stack when it has one.
struct DisplayVisitor {
  ICarrier* unit = nullptr;
  Collector* stack = nullptr;

  static DisplayVisitor of(plat::Collider& other);
  bool isPlayer() const;
};

}  // namespace bakery
