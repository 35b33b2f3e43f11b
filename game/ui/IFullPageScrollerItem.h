#pragma once

namespace bakery {

// An item of a paged grid.
class IFullPageScrollerItem {
 public:
  virtual ~IFullPageScrollerItem() = default;
  // Releases the item and its object.
  virtual void cleanUp() = 0;
};

}  // namespace bakery
