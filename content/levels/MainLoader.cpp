#include "content/levels/MainLoader.h"

#include "game/core/debug/Log.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace content {

void MainLoader::onCreate() {
  // The engine makes the tweens with their capacity and runs the loop at 60 frames a second;
  // a smaller engine (a test's) is told once.
  if (auto* tweens = scene().service<plat::Tweens>(); tweens && tweens->capacity() < kTweenCapacity)
    bakery::Log::reportIn(scene(), "tweens have room for fewer than 50000");
  scene().instantiate(world_);
  scene().destroy(*this);
}

}  // namespace content
