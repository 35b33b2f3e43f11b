#include "content/levels/MainLoader.h"

#include "content/levels/KeepAlive.h"
#include "game/debug/Log.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace content {

void MainLoader::onCreate() {
  // The engine makes the tweens with their capacity and runs the loop at 60 frames a second;
  // a smaller engine (a test's) is told once.
  if (need<plat::Tweens>().capacity() < kTweenCapacity)
    bakery::Log::reportIn(scene(), "tweens have room for fewer than 50000");
  plat::GameObject& world = scene().instantiate(world_);
  // The world's assets live as long as the world, whatever is torn down first.
  world.addComponent<KeepAlive>(assets_);
  scene().destroy(*this);
}

}  // namespace content
