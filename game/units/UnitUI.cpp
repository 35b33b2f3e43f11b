#include "game/units/UnitUI.h"

#include "platform/base/Ease.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace bakery {

void UnitUI::onCreate() {
  tweens_ = &need<plat::Tweens>();
}

void UnitUI::cameraActivated() {
  plat::Camera* cam = uiCamera ? uiCamera->value.get() : nullptr;
  if (plat::Canvas* c = canvas.get()) c->setCamera(cam ? &cam->gameObject() : nullptr);
  if (!scaleKnown_) {
    scaleKnown_ = true;
    scale_ = transform().localScale();
  }
}

void UnitUI::cameraDeactivated() {
  if (plat::Canvas* c = canvas.get()) c->setCamera(nullptr);
}

void UnitUI::popupStatusChanged(bool active) {
  if (!scaleKnown_) {
    scaleKnown_ = true;
    scale_ = transform().localScale();
  }
  plat::Tweens* tw = tweens_;
  if (!tw) {
    transform().setLocalScale(active ? glm::vec3(0.0f) : scale_);
    return;
  }
  tw->cancelAll(gameObject());
  if (active)
    tw->scale(gameObject(), glm::vec3(0.0f), kHideSeconds).ease(plat::Ease::InQuad);
  else
    tw->scale(gameObject(), scale_, kShowSeconds).ease(plat::Ease::OutQuad);
}

}  // namespace bakery
