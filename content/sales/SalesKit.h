#pragma once

#include <memory>

#include "game/production/CashCollectSO.h"
#include "platform/scene/Template.h"

namespace bakery {
class SoundEffectSO;
}

namespace plat {
class Material;
class Mesh;
class Scene;
}  // namespace plat

namespace content {

// What every floor's shop shares for the whole run: the cash pick-up policy, the materials and
// meshes of the shop's props and the templates of customers and cash piles.
struct SalesKit {
  SalesKit();
  SalesKit(const SalesKit&) = delete;
  SalesKit& operator=(const SalesKit&) = delete;

  bakery::CashCollectSO cashPolicy;
  std::shared_ptr<plat::Material> props;  // vertex colours, lit
  std::shared_ptr<plat::Material> gold;   // the shine of gold customers and bars
  plat::Template pile;
  // A customer in the look of the next variant each time it is made.
  plat::Template customer;
  plat::Template cashier;
  // The chime of a customer paying while the player sells; read as each customer is made.
  bakery::SoundEffectSO* sendCash = nullptr;

  // The run's kit, which the run provides at its start.
  static SalesKit& of(plat::Scene& scene);
};

}  // namespace content
