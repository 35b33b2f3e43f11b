#include "game/production/UICollector.h"

#include <algorithm>

#include "game/production/CollectibleUIGrab.h"
#include "game/production/Dropable.h"
#include "game/tick/Movers.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace bakery {

UICollector::UICollector() = default;
UICollector::~UICollector() = default;

void UICollector::onCreate() {
  movers_ = &need<Movers>();
  tweens_ = &need<plat::Tweens>();
  normalSize_ = transform().localScale();
  bigSize_ = normalSize_ * kPulseScale;
}

void UICollector::onDisable() {
  // Its tweens stop with it: the next delivery pulses from the normal size again.
  if (pulsing_) transform().setLocalScale(normalSize_);
  pulsing_ = false;
}

void UICollector::collect(plat::Component& item) {
  if (auto* d = dynamic_cast<Dropable*>(&item)) collect(*d);
}

void UICollector::collect(Dropable& item) {
  if (!movers_) return;
  plat::GameObject* to = destination.get();
  list_.push_back(std::make_unique<CollectibleUIGrab>(*movers_, item, to ? *to : gameObject(),
                                                      kCollectTime,
                                                      [this](CollectibleUIGrab& f) { pulse(f); }));
}

void UICollector::cancelCollect() {
  // Taken out first: a landing may start another flight.
  auto running = std::move(list_);
  list_.clear();
  for (auto& f : running) f->cancel();
}

void UICollector::pulse(CollectibleUIGrab& flight) {
  auto it =
      std::find_if(list_.begin(), list_.end(), [&](const auto& p) { return p.get() == &flight; });
  std::unique_ptr<CollectibleUIGrab> keep;
  if (it != list_.end()) {
    keep = std::move(*it);
    list_.erase(it);
  }
  if (!pulseOnDelivery || pulsing_ || !tweens_ || !gameObject().activeInHierarchy()) return;
  pulsing_ = true;
  tweens_->scale(gameObject(), bigSize_, kPulseTime).onComplete([this] {
    tweens_->scale(gameObject(), normalSize_, kPulseTime).onComplete([this] { pulsing_ = false; });
  });
}

}  // namespace bakery
