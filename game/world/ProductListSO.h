#pragma once

#include <memory>
#include <vector>

#include "game/world/OvenProductSO.h"
#include "platform/scene/Object.h"

namespace bakery {

// The product catalogue; a floor record's bakedGood indexes it.
class ProductListSO : public plat::Object {
 public:
  // The choice of a floor's product needs at least this many.
  static constexpr int kMinProducts = 4;

  std::vector<std::shared_ptr<OvenProductSO>> list;

  int count() const { return static_cast<int>(list.size()); }
  // The product at index i, or null when the index is out of the catalogue.
  const OvenProductSO* at(int i) const {
    return i >= 0 && i < count() ? list[static_cast<size_t>(i)].get() : nullptr;
  }
};

}  // namespace bakery
