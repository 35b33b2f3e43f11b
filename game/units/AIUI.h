#pragma once

#include <string>

#include "game/units/UnitUI.h"

namespace plat {
class Label;
}

namespace bakery {

// A worker's floating name tag.
class AIUI : public UnitUI {
 public:
  plat::Weak<plat::Label> unitName;

  void initialize(const std::string& name);
  void show(bool sw);
  const std::string& name() const { return name_; }
  bool shown() const;

 private:
  std::string name_;
};

}  // namespace bakery
