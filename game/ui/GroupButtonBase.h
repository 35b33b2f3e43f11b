#pragma once

#include "platform/scene/Component.h"

namespace bakery {

class UIGroup;

// A button of a page group: the group tells it its index and whether it is the selected one.
class GroupButtonBase : public plat::Component {
 public:
  virtual void initialize(UIGroup& group, int index) = 0;
  virtual void select() = 0;
  virtual void deselect() = 0;
};

}  // namespace bakery
