#include "game/effects/VanishOnCollision.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Weak.h"
#include "platform/tween/Tweens.h"

namespace bakery {

void VanishOnCollision::onCreate() {
  tweens_ = &need<plat::Tweens>();
}

void VanishOnCollision::onEnable() {
  active_ = false;
  invoke("Activate", kActivationTime, [this] { active_ = true; });
  invoke("Shrink", kShrinkTime, [this] { shrink(); });
}

// Put away and brought back, it starts its timeline over rather than running two.
void VanishOnCollision::onDisable() {
  cancelInvoke();
}

void VanishOnCollision::onCollisionEnter(plat::Collision& /*contact*/) {
  if (!active_) return;
  active_ = false;
  shrink();
}

void VanishOnCollision::shrink() {
  // The tween stops with the object; a completion that finds the object gone does nothing.
  plat::Weak<plat::GameObject> self(gameObject());
  plat::Scene* scene = &this->scene();
  const bool keep = dontDestroy;
  tweens_->scale(gameObject(), 0.0f, kVanishTime)
      .ease(plat::Ease::InQuad)
      .onComplete([self, scene, keep] {
        if (plat::GameObject* o = self.get(); o && !keep) scene->destroy(*o);
      });
}

}  // namespace bakery
