#pragma once

#include "content/production/ProductionKit.h"
#include "game/production/UIGemSO.h"
#include "platform/scene/Template.h"

namespace content {

// The run's production kit: the goods' templates point into it, so it lives as long as the run.
struct ProductionRunKit {
  ProductionRunKit();
  ProductionRunKit(const ProductionRunKit&) = delete;
  ProductionRunKit& operator=(const ProductionRunKit&) = delete;

  ProductionKit kit;
  // A gem touched by a unit flies to the HUD's gem counter and pays as it lands there.
  bakery::UIGemSO gems;
  plat::Template gem;  // the kit's gem, of that type
};

}  // namespace content
