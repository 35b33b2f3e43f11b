#include "game/effects/EightTrace.h"

#include <cmath>

#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/ui/UI.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

void EightTrace::onCreate() {
  movers_ = &need<Movers>();
  drawn_ = !need<plat::Renderer>().headless();
  const float s = UI::designerScale(scene());
  transform().setLocalScale(transform().localScale() * s);
  if (auto* rt = gameObject().getComponent<plat::RectTransform>())
    rt->setAnchoredPosition(rt->anchoredPosition() * s);
}

void EightTrace::onEnable() {
  if (drawn_) movers_->registerMover(*this);
}

void EightTrace::onDisable() {
  movers_->unregisterMover(*this);
}

void EightTrace::onStart() {
  if (gameStatus && gameStatus->sessionCount() > 0) {
    // Gone at the end of the step; not one move before that.
    movers_->unregisterMover(*this);
    scene().destroy(gameObject());
    return;
  }
  started_ = true;
  place();  // at the crossing until the first step
}

void EightTrace::move(float deltaTime) {
  if (!started_) return;
  ang_ += speed * deltaTime;
  place();
}

void EightTrace::place() {
  if (plat::RectTransform* p = point.get())
    p->setAnchoredPosition({std::cos(ang_) * width, std::sin(2.0f * ang_) * height});
}

void EightTrace::destroyOnTouch() {
  if (movers_) movers_->unregisterMover(*this);
  scene().destroy(gameObject());
}

}  // namespace bakery
