#include "game/world/GameLoopInfo.h"

#include <algorithm>
#include <string>

#include "game/status/GameStatusSO.h"
#include "game/world/GameLoopInfoUnlocked.h"
#include "game/world/ProgessSO.h"
#include "game/world/WorldTile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

GameLoopInfo::GameLoopInfo(Links links)
    : container_(links.container),
      giftBase_(links.giftBase),
      giftContainer_(links.giftContainer),
      counter_(links.counter),
      pending_(links.pending),
      gameStatus_(links.gameStatus),
      progress_(links.progress) {
  for (int i = 0; i < kFrames; ++i)
    frames_[static_cast<size_t>(i)].reset(links.frames[static_cast<size_t>(i)]);
}

void GameLoopInfo::onCreate() {
  stepx_ = -1;
}

void GameLoopInfo::onStart() {
  const WorldTile* t = tile.get();
  if (t && t->number == 0 && gameStatus_ && gameStatus_->hidePanCounter())
    if (plat::GameObject* c = container_.get()) c->setActive(false);
}

void GameLoopInfo::progress(int lvl) {
  const WorldTile* t = tile.get();
  if (lvl == 2 && t && t->number == 0 && gameStatus_ && gameStatus_->hidePanCounter()) {
    gameStatus_->showPanCounter();
    if (plat::GameObject* c = container_.get()) c->setActive(true);
  }
  if (!progress_) return;
  const int a = progress_->currentStep(lvl);
  if (a != stepx_) {
    stepx_ = a;
    layout(a);
  }
  // Past the last step there is nothing left to count down to.
  if (a >= kFrames) return;
  if (plat::Label* l = pending_.get()) l->setText(std::to_string(remaining(lvl)));
}

void GameLoopInfo::placeCounter(float x) {
  counterX_ = x;
  if (plat::GameObject* c = counter_.get()) {
    if (auto* rt = c->getComponent<plat::RectTransform>())
      rt->setAnchoredPosition({x, rt->anchoredPosition().y});
    else
      c->transform().setLocalPosition({x, 0.0f, 0.0f});
  }
}

void GameLoopInfo::layout(int a) {
  const float xs[kFrames] = {kLeft, kMiddle1, kMiddle2, kRight};
  const auto frame = [this](int i) { return frames_[static_cast<size_t>(i)].get(); };
  const auto show = [](plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
  };
  const bool last = a >= kFrames;
  show(giftBase_.get(), !last);
  show(counter_.get(), !last);
  // Frames before the next step are reached; the next step's frame makes room for the counter.
  const int next = last ? kFrames : std::max(a, 0);
  for (int i = 0; i < kFrames; ++i) {
    GameLoopInfoUnlocked* f = frame(i);
    if (!f) continue;
    if (i < next) {
      const ProgressStep& s = progress_->step(i);
      f->gameObject().setActive(true);
      f->unlock(xs[i], s.sprite, s.infoText);
    } else if (i == next) {
      f->gameObject().setActive(false);
    } else {
      f->gameObject().setActive(true);
      f->lock(xs[i]);
    }
  }
  if (last) return;
  placeCounter(xs[next]);
  const ProgressStep& nextStep = progress_->step(next);
  maxLevel_ = nextStep.level;
  if (plat::GameObject* g = gift_.get()) scene().destroy(*g);
  gift_.reset();
  if (plat::GameObject* holder = giftContainer_.get(); holder && nextStep.infoTemplate.valid())
    gift_.reset(&scene().instantiate(nextStep.infoTemplate, &holder->transform()));
}

}  // namespace bakery
