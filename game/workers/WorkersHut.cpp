#include "game/workers/WorkersHut.h"

#include "game/records/UnlockableStatus.h"
#include "game/ui/PopupManager.h"
#include "game/units/AIUnit.h"
#include "game/units/IdleUnit.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/workers/WorkerNameManagerSO.h"
#include "game/workers/WorkersHutClient.h"
#include "game/workers/WorkersPopup.h"
#include "game/world/WorldTile.h"
#include "platform/base/Ease.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

WorkersHut::WorkersHut() : PlotSubtile("wh") {}

void WorkersHut::initialize(WorldTile& parentTile, const plat::Color& neutralSurface,
                            const plat::Color& neutralSide, const plat::Color& surface,
                            const plat::Color& side, float price, int num) {
  PlotSubtile::initialize(parentTile, neutralSurface, neutralSide, surface, side, price, num);
  const int owned = workerManager ? workerManager->owned().tileWorkersCount(num) : 0;
  if (plat::GameObject* s = workSign.get()) {
    if (auto* tw = tweens_) tw->cancelAll(*s);
    glm::vec3 p = s->transform().localPosition();
    p.y = signHeight;
    s->transform().setLocalPosition(p);
    s->setActive(owned < kWorkersPerTile);
  }
  open_ = false;
}

UnlockableStatus& WorkersHut::loadStatus(int num) {
  UnlockableStatus& r = PlotSubtile::loadStatus(num);
  number = num;
  for (int i = 0; i < static_cast<int>(units.size()); ++i)
    if (AIUnit* u = units[static_cast<size_t>(i)].get())
      u->setName(nameManager ? nameManager->getName(num, i) : std::string());
  if (IdleUnit* m = idleUnit.get()) m->setName({});
  if (plat::GameObject* p = platform.get()) {
    if (auto* tw = tweens_) tw->cancelAll(*p);
    glm::vec3 at = p->transform().localPosition();
    at.y = r.unlocked ? platformHigh : platformLow;
    p->transform().setLocalPosition(at);
    p->transform().setLocalScale(r.unlocked ? 1.0f : 0.0f);
  }
  return r;
}

void WorkersHut::unlock() {
  const bool was = wasUnlocked();
  PlotSubtile::unlock();
  if (was || !wasUnlocked()) return;
  plat::GameObject* p = platform.get();
  if (!p) return;
  p->transform().setLocalScale(1.0f);
  if (auto* tw = tweens_)
    tw->localY(*p, platformHigh, platformMoveTime).ease(plat::Ease::OutElastic);
  else
    p->transform().setLocalPosition(
        {p->transform().localPosition().x, platformHigh, p->transform().localPosition().z});
}

void WorkersHut::enterShop(plat::Collider& other) {
  if (open_ || !wasUnlocked()) return;
  if (!other.gameObject().getComponentInParent<WorkersHutClient>()) return;
  PopupManager* m = popupManager ? popupManager->value.get() : nullptr;
  if (!m || !workersPopup.valid()) return;
  open_ = true;
  plat::Weak<WorkersHut> self(this);
  m->open(workersPopup, true, [self](PopupWindow& w) {
    if (WorkersHut* h = self.get()) h->showWorkersPopup(w);
  });
}

void WorkersHut::exitShop(plat::Collider& other) {
  if (other.gameObject().getComponentInParent<WorkersHutClient>()) open_ = false;
}

void WorkersHut::showWorkersPopup(PopupWindow& window) {
  auto* popup = dynamic_cast<WorkersPopup*>(&window);
  if (!popup) return;
  const bool alt = alternativeWay ? alternativeWay(number) : false;
  plat::Weak<WorkersHut> self(this);
  popup->initialize(
      number, alt,
      [self] {
        if (WorkersHut* h = self.get()) h->firstWorkerBought();
      },
      this);
}

void WorkersHut::firstWorkerBought() {
  if (UnlockableStatus* r = record()) {
    r->onboardingComplete = true;
    saveRecord();
  }
}

void WorkersHut::hideWorkSign() {
  plat::GameObject* s = workSign.get();
  if (!s || !s->activeSelf()) return;
  auto* tw = tweens_;
  if (!tw) {
    s->setActive(false);
    return;
  }
  plat::Weak<plat::GameObject> sign(s);
  tw->localY(*s, 0.0f, kSignSeconds).ease(plat::Ease::OutQuad).onComplete([sign] {
    if (plat::GameObject* g = sign.get()) g->setActive(false);
  });
}

void WorkersHut::onCreate() {
  PlotSubtile::onCreate();
  tweens_ = &need<plat::Tweens>();
  home_ = transform().localPosition();
}

void WorkersHut::offsetLeft() {
  transform().setLocalPosition(home_ + glm::vec3(kOffsetLeft, 0.0f, 0.0f));
}

void WorkersHut::center() {
  transform().setLocalPosition(home_);
}

void WorkersHut::offsetLeftAnimate() {
  if (auto* tw = tweens_)
    tw->localX(gameObject(), home_.x + kOffsetLeft, kOffsetSeconds).ease(plat::Ease::InOutQuad);
  else
    offsetLeft();
}

}  // namespace bakery
