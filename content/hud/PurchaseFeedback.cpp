/*
 * Decorates a floor template so that each instance built from it comes out with purchase sounds
 * and confetti attached. Wrapping builds nothing: the returned template builds the floor, then
 * walks its price tags and unlockables and fills in their callbacks.
 */
#include "content/hud/PurchaseFeedback.h"

#include "game/services/GameSounds.h"
#include "game/world/Bridge.h"
#include "game/world/PriceTag.h"
#include "game/world/UnlockableTile.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

using plat::Color;

// Confetti in the floors' and the money's colours, thrown up and falling back.
plat::ParticleSettings confetti() {
  // A single burst of 40 with no steady stream, played on demand. Thrown straight up at 4.5
  // against a pull of 7, the fastest piece peaks after about 0.64 seconds; the shortest life is
  // 0.7, so even that one starts to fall before it vanishes.
  plat::ParticleSettings p;
  p.duration = 0.6f;
  p.looping = false;
  p.playOnEnable = false;
  p.rate = 0.0f;
  p.bursts.push_back({0.0f, 40});
  p.lifetimeMin = 0.7f;
  p.lifetimeMax = 1.2f;
  p.speedMin = 2.5f;
  p.speedMax = 4.5f;
  p.sizeMin = 0.07f;
  p.sizeMax = 0.13f;
  p.colorMin = Color::fromRgbHex(0xFFC83D);
  p.colorMax = Color::fromRgbHex(0x5FBF6A);
  p.shape = plat::ParticleSettings::Shape::Cone;
  p.radius = 0.3f;
  p.coneAngle = 35.0f;
  p.gravity = glm::vec3(0, -7.0f, 0);
  p.sizeEnd = 0.3f;
  return p;
}

void wire(plat::Scene& s, plat::GameObject& root, bakery::GameSounds* sounds) {
  for (bakery::PriceTag* tag : root.getComponentsInChildren<bakery::PriceTag>(true)) {
    if (!sounds) break;
    // The callbacks keep plain pointers, so the sounds must outlive the floors.
    bakery::SoundEffectSO* tick = &sounds->purchaseTick();
    tag->purchaseStart = [tick] { tick->play(); };
    tag->purchaseStop = [tick] { tick->cancel(); };
  }
  for (bakery::UnlockableTile* u : root.getComponentsInChildren<bakery::UnlockableTile>(true)) {
    if (sounds) {
      bakery::SoundEffectSO* bought = &sounds->purchase();
      u->tilePurchased = [bought] { bought->play(); };
    }
    // Over the bridge when there is one (it stands by the time the burst plays), else over
    // what was revealed.
    bakery::Bridge* bridge = u->bridge.get();
    plat::GameObject* at = bridge ? &bridge->gameObject() : u->content.get();
    // With neither bridge nor content there is no confetti, but the purchase sound set above
    // stays.
    if (!at) continue;
    plat::GameObject& burst = s.createObject("Confetti", &at->transform());
    burst.transform().setLocalPosition({0, 0.3f, 0});
    auto& particles = burst.addComponent<plat::ParticleSystem>(confetti());
    // The burst is a child of the bridge or content and may go with it, so the callback checks
    // first.
    plat::Weak<plat::ParticleSystem> ref(particles);
    u->particles = [ref] {
      if (plat::ParticleSystem* p = ref.get()) p->play();
    };
  }
}

}  // namespace

plat::Template PurchaseFeedback::wrap(plat::Template floor, bakery::GameSounds* sounds) {
  return plat::Template(floor.name(), [floor, sounds](plat::Scene& s) -> plat::GameObject& {
    // The floor must be complete before wiring, which searches its children.
    plat::GameObject& root = floor.build(s);
    wire(s, root, sounds);
    return root;
  });
}

}  // namespace content
