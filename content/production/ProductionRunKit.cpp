#include "content/production/ProductionRunKit.h"

#include "game/production/Collectible.h"
#include "platform/scene/GameObject.h"

namespace content {

ProductionRunKit::ProductionRunKit() {
  bakery::CollectibleTypeSO* reward = &gems;
  gem = plat::Template("gem", [inner = kit.gem, reward](plat::Scene& s) -> plat::GameObject& {
    plat::GameObject& g = inner.build(s);
    if (auto* c = g.getComponent<bakery::Collectible>()) {
      c->type = reward;
      c->uiCollectScale = 1.3f;  // about the size of the counter's icon on arrival
    }
    return g;
  });
}

}  // namespace content
