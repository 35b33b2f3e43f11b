#include "game/production/GemConfetii.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void GemConfetii::onCreate() {
  if (!particles) particles.reset(gameObject().getComponentInChildren<plat::ParticleSystem>(true));
}

void GemConfetii::play(const glm::vec3& pos) {
  transform().setPosition(pos);
  if (plat::ParticleSystem* p = particles.get()) p->play();
  cancelInvoke("Discard");
  invoke("Discard", lifeTime, [this] { discard(); });
}

}  // namespace bakery
