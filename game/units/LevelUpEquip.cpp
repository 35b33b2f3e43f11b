/*
 * Builds the figure's outfit once, at creation: each selected present is instantiated under its
 * container, put on the interface layer and remembered through a weak handle that hat() and
 * jacket() read. A part whose container or valid template is missing is skipped, and its getter
 * then gives null.
 */
#include "game/units/LevelUpEquip.h"

#include "game/core/Constants.h"
#include "game/status/GameStatusSO.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

LevelUpEquip::LevelUpEquip(Links links)
    : links_(std::move(links)),
      jacketContainer_(links_.jacketContainer),
      hatContainer_(links_.hatContainer),
      sRenderer_(links_.sRenderer) {}

void LevelUpEquip::onCreate() {
  const GameStatusSO* gs = links_.gameStatus;
  const int jacket = gs ? gs->selectedJacket() : -1;
  if (plat::GameObject* c = jacketContainer_.get(); c && jacket != -1 && links_.presentTemplate) {
    if (const plat::Template* t = links_.presentTemplate(jacket); t && t->valid()) {
      plat::GameObject& made = scene().instantiate(*t, &c->transform());
      // Borrowing the body's bones makes the jacket follow the body's pose; without a body or a
      // skinned mesh the jacket is still kept.
      if (const plat::SkinnedMeshRenderer* body = sRenderer_.get())
        if (auto* skin = made.getComponentInChildren<plat::SkinnedMeshRenderer>(true))
          skin->borrowBones(*body);
      made.setLayerRecursive(Constants::layerUI);
      jacket_.reset(&made);
    }
  }
  const int hat = gs ? gs->selectedHat() : -1;
  const plat::Template* hatTemplate = nullptr;
  // Unlike for the jacket, -1 here falls back to the default hat.
  if (hat == -1)
    hatTemplate = links_.defaultHat ? &links_.defaultHat->prefab : nullptr;
  else if (links_.presentTemplate)
    hatTemplate = links_.presentTemplate(hat);
  if (plat::GameObject* c = hatContainer_.get(); c && hatTemplate && hatTemplate->valid()) {
    plat::GameObject& made = scene().instantiate(*hatTemplate, &c->transform());
    made.setLayerRecursive(Constants::layerUI);
    hat_.reset(&made);
  }
}

}  // namespace bakery
