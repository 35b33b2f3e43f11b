#include "game/units/LevelUpEquip.h"

#include "game/core/Constants.h"
#include "game/status/GameStatusSO.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void LevelUpEquip::onCreate() {
  const GameStatusSO* gs = gameStatus;
  const int jacket = gs ? gs->selectedJacket() : -1;
  if (plat::GameObject* c = jacketContainer.get(); c && jacket != -1 && presentTemplate) {
    if (const plat::Template* t = presentTemplate(jacket); t && t->valid()) {
      plat::GameObject& made = scene().instantiate(*t, &c->transform());
      if (const plat::SkinnedMeshRenderer* body = sRenderer.get())
        if (auto* skin = made.getComponentInChildren<plat::SkinnedMeshRenderer>(true))
          skin->borrowBones(*body);
      made.setLayerRecursive(Constants::layerUI);
      jacket_.reset(&made);
    }
  }
  const int hat = gs ? gs->selectedHat() : -1;
  const plat::Template* hatTemplate = nullptr;
  if (hat == -1)
    hatTemplate = defaultHat ? &defaultHat->prefab : nullptr;
  else if (presentTemplate)
    hatTemplate = presentTemplate(hat);
  if (plat::GameObject* c = hatContainer.get(); c && hatTemplate && hatTemplate->valid()) {
    plat::GameObject& made = scene().instantiate(*hatTemplate, &c->transform());
    made.setLayerRecursive(Constants::layerUI);
    hat_.reset(&made);
  }
}

}  // namespace bakery
