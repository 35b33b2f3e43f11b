#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Weak.h"

namespace plat {
namespace {

struct Marker : Component {};

// Objects come and go in waves while handles to every one of them are kept: a handle reads its
// own target while it lives and nothing once it is gone, even when a newer object took its place.
TEST(Weak, HandlesFollowTheirOwnTargetThroughReuse) {
  Scene scene;
  struct Kept {
    Weak<GameObject> object;
    Weak<Marker> marker;
    GameObject* target;
    bool alive;
  };
  std::vector<Kept> kept;
  for (int wave = 0; wave < 4; ++wave) {
    for (int i = 0; i < 300; ++i) {
      GameObject& o = scene.createObject("o");
      kept.push_back({Weak<GameObject>(o), Weak<Marker>(o.addComponent<Marker>()), &o, true});
    }
    // Destroy every other live one, so the next wave reuses what they freed.
    bool pick = wave % 2 == 0;
    for (Kept& k : kept) {
      if (!k.alive) continue;
      if (pick) {
        scene.destroy(*k.target);
        k.alive = false;
      }
      pick = !pick;
    }
    scene.flushDestroyed();
    for (const Kept& k : kept) {
      ASSERT_EQ(k.object.get(), k.alive ? k.target : nullptr);
      ASSERT_EQ(static_cast<bool>(k.marker), k.alive);
    }
  }
}

TEST(Weak, DestroyingOneComponentLeavesItsObjectsHandles) {
  Scene scene;
  GameObject& o = scene.createObject("o");
  Weak<Marker> first(o.addComponent<Marker>());
  Weak<Marker> second(o.addComponent<Marker>());
  Weak<GameObject> object(o);
  scene.destroy(*first);
  scene.flushDestroyed();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(object.get(), &o);
}

// A handle kept past the whole scene (a static, a test's fixture) still reads, as empty.
TEST(Weak, OutlivesTheScene) {
  Weak<Marker> handle;
  Weak<GameObject> object;
  {
    auto scene = std::make_unique<Scene>();
    GameObject& o = scene->createObject("o");
    object = o;
    handle = o.addComponent<Marker>();
    ASSERT_TRUE(handle);
  }
  EXPECT_FALSE(handle);
  EXPECT_FALSE(object);
  EXPECT_TRUE(handle == Weak<Marker>());
}

}  // namespace
}  // namespace plat
