#include "game/world/Bridge.h"

#include "game/core/Utility.h"
#include "game/signals/Variable.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

float Bridge::colliderDelay() const {
  return kDelayIncrement * static_cast<float>(blocks.size()) + kRiseSeconds;
}

void Bridge::onCreate() {
  tweens_ = &need<plat::Tweens>();
}

void Bridge::build() {
  // Seen at once, walkable only once it stands.
  gameObject().setActive(true);
  if (plat::Collider* c = collider.get()) c->setEnabled(false);
  plat::Tweens* tweens = tweens_;  // null until created: then it stands at once
  const float sea = seaHeight ? seaHeight->value : 0.0f;
  float delay = 0.0f;
  for (auto& b : blocks) {
    plat::GameObject* block = b.get();
    if (!block) continue;
    glm::vec3 p = block->transform().localPosition();
    if (tweens) {
      block->transform().setLocalPosition({p.x, sea + kUnderWater, p.z});
      tweens->localY(*block, 0.0f, kRiseSeconds).delay(delay).ease(plat::Ease::InOutQuad);
      Utility::flash(*block, *tweens, delay + kRiseSeconds, kFlashSeconds);
    } else {
      block->transform().setLocalPosition({p.x, 0.0f, p.z});
    }
    delay += kDelayIncrement;
  }
  cancelInvoke(kEnableCall);
  invoke(kEnableCall, colliderDelay(), [this] { enable(); });
}

void Bridge::show(bool on) {
  gameObject().setActive(on);
  if (plat::Collider* c = collider.get()) c->setEnabled(on);
}

void Bridge::relocateX(float x) {
  glm::vec3 p = transform().localPosition();
  p.x = x;
  transform().setLocalPosition(p);
}

void Bridge::enable() {
  if (plat::Collider* c = collider.get()) c->setEnabled(true);
}

}  // namespace bakery
