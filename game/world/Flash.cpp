#include "game/world/Flash.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace bakery {

void Flash::flash(plat::GameObject& target, plat::Tweens& tweens, float delay, float seconds) {
  plat::Weak<plat::GameObject> obj(target);
  tweens.value(target, 1.0f, 0.0f, seconds)
      .delay(delay)
      .ease(plat::Ease::OutQuad)
      .onUpdate([obj](const float& k) {
        plat::GameObject* o = obj.get();
        if (!o) return;
        for (plat::MeshRenderer* r : o->getComponentsInChildren<plat::MeshRenderer>(true))
          for (auto& m : r->materials()) {
            m->enableKeyword("_EMISSION");
            m->setFloat("_ShnIntense", k);
          }
      });
}

}  // namespace bakery
