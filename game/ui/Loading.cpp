#include "game/ui/Loading.h"

#include <algorithm>
#include <string>

#include "game/debug/Log.h"
#include "platform/scene/Scene.h"

namespace bakery {

void Loading::onCreate() {
  if (startServices_) startServices_();
  setFill(0.0f);
}

void Loading::onUpdate(float dt) {
  if (done_) return;
  elapsed_ += dt;
  setFill(std::min(elapsed_ / kFillSeconds, 1.0f));
  if (elapsed_ < kFillSeconds) return;
  done_ = true;
  if (!scene().hasLevel(kNextLevel)) {
    Log::reportIn(scene(), std::string("loading: there is no level named ") + kNextLevel);
    return;
  }
  scene().loadLevel(kNextLevel);
}

void Loading::setFill(float f) {
  fill_ = f;
  if (showFill_) showFill_(f);
}

}  // namespace bakery
