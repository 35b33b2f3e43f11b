#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/pool/Pool.h"
#include "game/pool/PoolItem.h"
#include "platform/scene/Scene.h"

namespace bakery {
namespace {

using ::testing::ElementsAre;

struct Good : PoolItem {};

class Pools : public ::testing::Test {
 protected:
  static plat::Template bread() {
    return plat::Template("Bread", [](plat::Scene& s) -> plat::GameObject& {
      plat::GameObject& o = s.createObject("Bread");
      o.addComponent<Good>();
      return o;
    });
  }
  static std::string nameOf(const Good& g) { return g.gameObject().name(); }

  plat::Scene scene;
  plat::GameObject& root = scene.createObject("goods");
  Pool<Good> pool{scene, "p:Bread", bread(), &root.transform()};
};

TEST_F(Pools, NewItemsAreNumberedAndNamedInCreationOrderUnderTheRoot) {
  Good& a = pool.retrieve();
  Good& b = pool.retrieve();
  Good& c = pool.retrieve();
  EXPECT_EQ(nameOf(a), "p:Bread-0");
  EXPECT_EQ(nameOf(b), "p:Bread-1");
  EXPECT_EQ(nameOf(c), "p:Bread-2");
  EXPECT_EQ(c.getIx(), 2);
  EXPECT_EQ(c.transform().parent(), &root.transform());
  EXPECT_TRUE(c.gameObject().activeInHierarchy());
  EXPECT_TRUE(c.isPool());
  EXPECT_EQ(pool.size(), 3);
}

TEST_F(Pools, DeactivatedItemsComeBackFirstInFirstOut) {
  Good& first = pool.retrieve();
  Good& second = pool.retrieve();
  second.gameObject().setActive(false);
  first.gameObject().setActive(false);
  EXPECT_EQ(&pool.retrieve(), &second);
  EXPECT_EQ(&pool.retrieve(), &first);
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_EQ(pool.size(), 2);  // nothing new while a free one existed
}

TEST_F(Pools, AnItemHandedToAnotherParentReturnsUnderTheRootWhenReleased) {
  plat::GameObject& shelf = scene.createObject("shelf");
  Good& g = pool.retrieve();
  g.transform().setParent(&shelf.transform());
  g.setEnabled(false);  // released while the object is still visible
  EXPECT_EQ(g.transform().parent(), &root.transform());
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(pool.freeCount(), 1);
}

TEST_F(Pools, AnItemReleasedByItsParentStaysThereAndIsFree) {
  plat::GameObject& shelf = scene.createObject("shelf");
  Good& g = pool.retrieve();
  g.transform().setParent(&shelf.transform());
  shelf.setActive(false);
  EXPECT_EQ(g.transform().parent(), &shelf.transform());
  EXPECT_FALSE(g.gameObject().activeSelf());
  EXPECT_EQ(pool.freeCount(), 1);
  EXPECT_EQ(&pool.retrieve(), &g);
}

TEST_F(Pools, PrewarmingLeavesFreeObjectsAndASecondClearChangesNothing) {
  for (int i = 0; i < 4; ++i) pool.retrieve();
  pool.clear();
  EXPECT_EQ(pool.size(), 4);
  EXPECT_EQ(pool.freeCount(), 4);
  pool.clear();
  EXPECT_EQ(pool.freeCount(), 4);
  EXPECT_EQ(nameOf(pool.retrieve()), "p:Bread-0");
}

TEST_F(Pools, EnumerateVisitsEveryItemFreeOrNot) {
  pool.retrieve();
  pool.retrieve().gameObject().setActive(false);
  std::vector<int> seen;
  pool.enumerate([&](Good& g) { seen.push_back(g.getIx()); });
  EXPECT_THAT(seen, ElementsAre(0, 1));
}

TEST_F(Pools, AFreeItemDestroyedWithAForeignParentIsNeverHandedOut) {
  plat::GameObject& crate = scene.createObject("crate");
  Good& lost = pool.retrieve();
  Good& kept = pool.retrieve();
  lost.transform().setParent(&crate.transform());
  crate.setActive(false);  // frees `lost` under the crate
  kept.gameObject().setActive(false);
  scene.destroy(crate);
  // Asked for destruction but not yet gone: still not handed out.
  EXPECT_EQ(&pool.retrieve(), &kept);
  scene.flushDestroyed();
  Good& fresh = pool.retrieve();
  EXPECT_EQ(nameOf(fresh), "p:Bread-2");
  int alive = 0;
  pool.enumerate([&](Good&) { ++alive; });
  EXPECT_EQ(alive, 2);
}

TEST_F(Pools, DisposeDestroysEverythingAndNumberingStartsAgain) {
  Good& a = pool.retrieve();
  plat::Weak<Good> weak(a);
  pool.dispose();
  scene.flushDestroyed();
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_EQ(pool.size(), 0);
  EXPECT_EQ(nameOf(pool.retrieve()), "p:Bread-0");
}

TEST_F(Pools, HardClearForgetsItemsWithoutDestroyingThemAndTheyNeverReturn) {
  Good& old = pool.retrieve();
  pool.hardClear();
  old.gameObject().setActive(false);
  EXPECT_EQ(pool.freeCount(), 0);
  Good& fresh = pool.retrieve();
  EXPECT_NE(&fresh, &old);
  EXPECT_EQ(nameOf(fresh), "p:Bread-0");
}

TEST_F(Pools, AnItemThatOutlivesItsPoolIsReleasedHarmlessly) {
  auto shortLived = std::make_unique<Pool<Good>>(scene, "p:Cake", bread(), &root.transform());
  Good& g = shortLived->retrieve();
  shortLived.reset();
  g.gameObject().setActive(false);
  EXPECT_FALSE(g.isPool());
}

TEST_F(Pools, ATemplateWithoutThePooledComponentIsNamedInTheError) {
  Pool<Good> wrong(
      scene, "p:Empty",
      plat::Template("Empty",
                     [](plat::Scene& s) -> plat::GameObject& { return s.createObject("Empty"); }),
      nullptr);
  try {
    wrong.retrieve();
    FAIL() << "expected an error";
  } catch (const std::logic_error& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("'Empty'"));
  }
}

}  // namespace
}  // namespace bakery
