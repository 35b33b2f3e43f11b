#pragma once

#include <memory>

#include "game/production/CollectibleSO.h"
#include "game/production/CollectibleSpawnerSO.h"
#include "game/production/PanSO.h"
#include "game/signals/Variable.h"
#include "platform/scene/Template.h"

namespace plat {
class Material;
}

namespace bakery {
class OvenProductSO;
class PopupMessagePool;
class ProductListSO;
}  // namespace bakery

namespace content {

// What every oven and carry stack of the run shares: the pans' shape, the pick-up policies, the
// looks of gold and unbaked goods, and the gem, confetti and imprint templates. Alive for the
// whole run; the templates point into it.
struct ProductionKit {
  ProductionKit();
  ProductionKit(const ProductionKit&) = delete;
  ProductionKit& operator=(const ProductionKit&) = delete;

  bakery::PanSO panShape;
  bakery::CollectibleSpawnerSO goodsPolicy;  // goods may let a gem out when taken
  bakery::CollectibleSO gemPolicy;
  std::shared_ptr<plat::Material> goodMaterial;  // vertex colours of each good
  std::shared_ptr<plat::Material> goldMaterial;
  std::shared_ptr<plat::Material> bakeMaterial;  // raw dough
  // Where goods refused by a full stack say so; unset: silently.
  bakery::VariableRefSO<bakery::PopupMessagePool>* messages = nullptr;
  plat::Template gem;
  plat::Template confetti;
  plat::Template imprint;

  // The good of a product: its mesh, a small dynamic body, and the Cookie that carries it.
  plat::Template good(const bakery::OvenProductSO& product);
  // Gives every product without them its good and imprint templates.
  void fill(bakery::ProductListSO& products);
};

}  // namespace content
