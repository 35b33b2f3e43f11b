/*
 * Follows an oven's three pans as they change places between delivering, baking and waiting, and
 * checks what each delivery sets off: counting, saving, gold, gems and progress steps. Each test
 * builds a fresh fixture, sets the record before build() where the start matters, and then takes
 * goods and advances time in steps of 0.02 s. Taking the last good swaps the pans' roles at once,
 * while the pan count changes when the slide ends, so the order of takes, steps and checks
 * matters. Recycling tests reuse the same floor object under another number.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/production/Imprint.h"
#include "platform/base/Rotations.h"
#include "tests/game/production/OvenFixture.h"

namespace bakery {
namespace {

using testing::OvenFixture;

// Counts the objects in use whose name starts with the prefix; rfind with position 0 tries a match
// at the start and nowhere else. Objects that are inactive or on their way out are skipped, so an
// imprint handed back to its pool no longer counts.
int activeNamed(plat::Scene& scene, const std::string& prefix) {
  int n = 0;
  for (const auto& o : scene.objects())
    if (o->name().rfind(prefix, 0) == 0 && o->activeInHierarchy() && !o->destroying()) ++n;
  return n;
}

TEST(OvenStart, ADeliveryPanFullOfBakedGoodsAndABatchBakingInside) {
  OvenFixture f;
  f.record.pans = 4;
  Oven& oven = f.build();
  Pan& out = *oven.deliverPan();
  Pan& in = *oven.bakingPan();
  EXPECT_EQ(out.cookies(), 6);
  EXPECT_NEAR(out.transform().localPosition().z, -f.pan.deliverDistance, 1e-5f);
  EXPECT_FLOAT_EQ(out.transform().localPosition().y, 0.3f);
  for (Cookie* c : out.cookieList()) {
    EXPECT_EQ(c->value, 1) << "tagged floor number + 1";
    EXPECT_FLOAT_EQ(c->transform().localScale().x, 1.0f);
    EXPECT_TRUE(c->collider->enabled()) << "ready to be taken";
  }
  // Slot 0 is the back-left one: columns along x, rows toward -z.
  const std::vector<Cookie*> goods = out.cookieList();
  // Neighbours lie one product diameter, 0.42, apart and the grid is centred: three columns at
  // -0.42, 0 and 0.42, two rows at 0.21 and -0.21. Slot 5 is therefore the last column of the
  // front row.
  EXPECT_NEAR(goods[0]->transform().localPosition().x, -0.42f, 1e-5f);
  EXPECT_NEAR(goods[0]->transform().localPosition().z, 0.21f, 1e-5f);
  EXPECT_NEAR(goods[5]->transform().localPosition().x, 0.42f, 1e-5f);
  EXPECT_NEAR(goods[5]->transform().localPosition().z, -0.21f, 1e-5f);
  EXPECT_FALSE(in.baked());
  for (Cookie* c : in.cookieList()) {
    EXPECT_FLOAT_EQ(c->transform().localScale().x, 0.25f);
    EXPECT_FALSE(c->collider->enabled());
  }
  // Used pans add 0.3 each, so four make a stack 1.2 high, and the delivered pan lies one pan
  // higher at 1.5.
  EXPECT_FLOAT_EQ(oven.deliverHeight(), 1.5f);
  EXPECT_NEAR(oven.panStack->height(), 1.2f, 1e-5f);
  EXPECT_EQ(f.sign, 5) << "the sign shows the level being worked on";
  // Pans alternate the floor's two item colours.
  EXPECT_EQ(oven.panColor(5), f.profile.evenItems);
  // The names run opposite to the argument: 5 gives evenItems and 4 gives oddItems.
  EXPECT_EQ(oven.panColor(4), f.profile.oddItems);
}

TEST(OvenStart, AFloorWithAProductTheCatalogueLacksBakesTheFirstOne) {
  OvenFixture f;
  // The fixture's catalogue holds a single product, so there is no entry 7 to find.
  f.record.bakedGood = 7;
  Oven& oven = f.build();
  EXPECT_EQ(oven.product(), f.products.at(0));
  EXPECT_EQ(oven.deliverPan()->cookies(), 6);
}

TEST(OvenBaking, ABatchGrowsFromAQuarterToFullSizeInFiveSeconds) {
  OvenFixture f;
  Oven& oven = f.build();
  Pan& in = *oven.bakingPan();
  // 125 steps are 2.5 s of the 5 s. Half way between 0.25 and 1 is 0.25 + 0.75 * 0.5 = 0.625.
  f.steps(125);  // half the time: ease-in-out is half way
  EXPECT_NEAR(in.cookieList()[0]->transform().localScale().x, 0.625f, 1e-3f);
  EXPECT_FALSE(in.baked());
  f.steps(126);  // 250 steps of 0.02 add up to a hair under 5 s
  EXPECT_TRUE(in.baked());
  EXPECT_FLOAT_EQ(in.cookieList()[0]->transform().localScale().x, 1.0f);
  // A finished batch leaves the movers, so a baked pan is no longer stepped while it waits to be
  // pushed out.
  EXPECT_FALSE(f.movers.isRegistered(in));
}

TEST(OvenCycle, TheLastGoodTakenBringsOutTheNextPanAndCountsItAtTheEnd) {
  OvenFixture f;
  Oven& oven = f.build();
  f.playerOnFloor(false);
  Pan* first = oven.deliverPan();
  Pan* second = oven.bakingPan();
  Pan* third = oven.waitingPan();
  // Copied because the pan's own list changes as its goods are taken.
  std::vector<Cookie*> goods = first->cookieList();
  for (size_t i = 0; i + 1 < goods.size(); ++i) f.carrier.stack->take(*goods[i]);
  EXPECT_FALSE(oven.delivering());
  EXPECT_EQ(activeNamed(f.scene, "imprints"), 5) << "each taken good leaves its mark";
  // The sixth take starts the delivery within the call itself, which is why the new roles can be
  // checked before a single step has run.
  f.carrier.stack->take(*goods.back());
  EXPECT_TRUE(oven.delivering());
  EXPECT_EQ(f.cleared, 1);
  EXPECT_EQ(oven.deliverPan(), second);
  EXPECT_EQ(oven.bakingPan(), third);
  EXPECT_EQ(oven.waitingPan(), first);
  EXPECT_TRUE(second->baked()) << "pushed out before its time, it is baked at once";
  for (Cookie* c : second->cookieList())
    EXPECT_FALSE(c->collider->enabled()) << "not to be taken while it slides";
  oven.activate();
  EXPECT_EQ(f.cleared, 1) << "a second report while delivering is ignored";

  f.steps(10);  // the empty pan is down on the stack after 0.2 s
  EXPECT_NEAR(first->height(), 0.0f, 1e-5f);
  // 37 steps in all, just short of the end of the slide; the two after the count check bring it to
  // 0.78 s, past the end.
  f.steps(27);  // 0.74 s
  EXPECT_EQ(f.record.pans, 0) << "counted at the end of the slide, not its start";
  f.steps(2);
  EXPECT_FALSE(oven.delivering());
  EXPECT_EQ(f.record.pans, 1);
  EXPECT_EQ(f.saved().pans, 1) << "saved with the floor";
  EXPECT_NEAR(second->transform().localPosition().z, -f.pan.deliverDistance, 1e-5f);
  EXPECT_NEAR(third->transform().localPosition().z, 0.0f, 1e-5f);
  EXPECT_EQ(first->transform().localPosition(), first->hidePosition);
  EXPECT_EQ(activeNamed(f.scene, "imprints"), 0);
  EXPECT_NEAR(oven.panStack->height(), 0.3f, 1e-5f) << "one used pan on the stack";
  for (Cookie* c : second->cookieList()) EXPECT_TRUE(c->collider->enabled());
  // A turn of 20 to 70 degrees may go either way. Wrapped into a full circle, -20 reads as 340 and
  // -70 as 290, hence the two ranges.
  const float knob = plat::math::wrapDegrees(oven.knobs[0]->transform().localEulerAngles().z);
  EXPECT_TRUE((knob >= 20 && knob <= 70) || (knob >= 290 && knob <= 340)) << knob;

  // Round again: the pans keep turning and the count keeps growing.
  for (int i = 0; i < 4; ++i) f.emptyDeliveryPan();
  // One delivery above and four here make five, and five used pans of 0.3 give the 1.5 below.
  EXPECT_EQ(f.saved().pans, 5);
  EXPECT_NEAR(oven.panStack->height(), 1.5f, 1e-5f);
  // With three pans taking turns, the deliveries bring out second, third, first, second and third.
  EXPECT_EQ(oven.deliverPan(), third);
}

TEST(OvenGold, EveryIntervalThPanThePlayerWatchesComesOutAllGold) {
  OvenFixture f;
  // Without steps the gold step cannot turn a good gold or unlock anything, so gold is unlocked
  // through the record and the interval is tested alone.
  f.stepList.list.clear();
  f.record.goldUnlocked = true;
  Oven& oven = f.build();
  f.playerOnFloor(true);
  std::vector<int> goldPans;
  for (int i = 0; i < 7; ++i) {
    f.emptyDeliveryPan();
    // The batch to look at is the one loaded during this delivery, which is now baking. It counts
    // as a golden pan when its six goods are all gold.
    goldPans.push_back(f.goldOn(*oven.bakingPan()) == 6 ? 1 : 0);
  }
  EXPECT_EQ(goldPans, (std::vector<int>{0, 0, 1, 0, 0, 1, 0}));
  // Pans delivered while the player is elsewhere, or down on the floor, do not count.
  f.playerOnFloor(false);
  for (int i = 0; i < 3; ++i) f.emptyDeliveryPan();
  f.playerOnFloor(true, 0.0f);
  for (int i = 0; i < 3; ++i) f.emptyDeliveryPan();
  // Seven watched pans at an interval of 3 leave 7 - 2 * 3 = 1, and the six unwatched ones add
  // nothing to it.
  EXPECT_EQ(oven.goldenPanProgress(), 1);
  oven.saveStatus();
  EXPECT_EQ(f.record.goldenPanProgress, 1);
}

TEST(OvenGold, GoldGoodsComeWithTheirProbabilityOnceGoldIsUnlocked) {
  for (const bool unlocked : {false, true}) {
    OvenFixture f;
    // Far beyond the 40 deliveries below, so no pan turns golden as a whole and the gold counted
    // comes from the probability.
    f.goldenPanInterval = 1000;
    f.stepList.list.clear();
    f.record.goldUnlocked = unlocked;
    Oven& oven = f.build();
    // The first two batches were loaded during build(). They are not counted, as the loop below
    // looks at the batch each delivery loads.
    for (int i = 0; i < 3; ++i) oven.pans[static_cast<size_t>(i)]->goldProbability = 0.25f;
    int gold = 0;
    for (int i = 0; i < 40; ++i) {
      f.emptyDeliveryPan();
      gold += f.goldOn(*oven.bakingPan());
    }
    if (!unlocked) {
      EXPECT_EQ(gold, 0);
      continue;
    }
    // 240 goods at one in four, on the fixed seed.
    EXPECT_GT(gold, 40);
    // 60 gold goods are expected. The standard deviation is the root of 240 * 0.25 * 0.75, about
    // 6.7, so the bounds lie three of them away on either side.
    EXPECT_LT(gold, 80);
  }
}

TEST(OvenSteps, EachStepActsOnceWhenThePanCountReachesIt) {
  OvenFixture f;
  Oven& oven = f.build();
  // Building the floor already reports its cashier as off. That call is checked and cleared, so
  // the lists below hold what the deliveries cause.
  ASSERT_EQ(f.calls, (std::vector<std::string>{"cashier off 0"}));
  f.calls.clear();
  std::vector<std::vector<std::string>> byPan;
  std::vector<int> goldOnBaking;
  for (int i = 1; i <= 8; ++i) {
    f.emptyDeliveryPan();
    // Entry i - 1 belongs to pan i: byPan[2] holds the calls made during the third delivery.
    // Clearing after each one makes a step that acts twice show up in a later entry.
    byPan.push_back(f.calls);
    f.calls.clear();
    goldOnBaking.push_back(f.goldOn(*oven.bakingPan()));
  }
  EXPECT_EQ(byPan[1], (std::vector<std::string>{})) << "pan 2 reached gold only";
  EXPECT_EQ(byPan[2], (std::vector<std::string>{"cashier on 0", "ghost office"}));
  EXPECT_EQ(byPan[3], (std::vector<std::string>{"monster"}));
  EXPECT_EQ(byPan[4], (std::vector<std::string>{"office"}));
  EXPECT_EQ(byPan[6], (std::vector<std::string>{"portal"}));
  EXPECT_EQ(byPan[7], (std::vector<std::string>{}));
  const BakeryTileStatus s = f.saved();
  EXPECT_TRUE(s.goldUnlocked && s.cashierUnlocked && s.officeUnlocked && s.portalUnlocked);
  EXPECT_TRUE(s.cookieMonsterUnlocked);
  // The gold step turns exactly one good of the batch then baking gold.
  EXPECT_EQ(goldOnBaking[1], 1);
}

TEST(OvenGems, AGoodWithAGemLetsItPopOutWhenTaken) {
  OvenFixture f;
  f.record.gemsUnlocked = true;
  f.gemChance.value = 1.0f;
  Oven& oven = f.build();
  f.playerOnFloor(false);
  Cookie& good = *oven.deliverPan()->cookieList()[2];
  ASSERT_TRUE(good.typeProcessComplete) << "every good carries one at a chance of 1";
  // Noted before the take, since the good itself moves off to the stack while the gem has to
  // appear where the good lay.
  const glm::vec3 at = good.transform().position();
  f.carrier.stack->take(good);
  plat::GameObject* gem = f.scene.find("gems-0");
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->transform().position(), at);
  EXPECT_FLOAT_EQ(gem->transform().localScale().x, 0.0f) << "it pops in from nothing";
  ASSERT_NE(f.scene.find("confetii-0"), nullptr);
  for (int i = 0; i < 15; ++i) f.loop.frame(0.02);
  EXPECT_FLOAT_EQ(gem->transform().localScale().x, 1.0f);
  EXPECT_TRUE(gem->getComponent<Collectible>()->collider->enabled()) << "and can be picked up";
  // Together with the 15 frames above this makes 0.9 s, past the confetti's lifetime of 0.5 s.
  for (int i = 0; i < 30; ++i) f.loop.frame(0.02);
  EXPECT_FALSE(f.scene.find("confetii-0")) << "the burst went back to its pool";
}

TEST(OvenGems, AGoodLetsItsGemOutOnceAndOnlyWhenAStackTakesIt) {
  OvenFixture f;
  f.record.gemsUnlocked = true;
  f.gemChance.value = 1.0f;
  Oven& oven = f.build();
  f.playerOnFloor(false);
  Cookie& good = *oven.deliverPan()->cookieList()[2];
  // A full stack that keeps touching the good takes nothing and lets nothing out.
  auto full = f.makeStack({3, 0.5f, -1.6f}, true, 1);
  // Brings the capacity so low that the stack counts as full while it is still empty, as the next
  // line confirms.
  full.stack->hardUpgrade(-5);
  ASSERT_TRUE(full.stack->isPackFull());
  for (int i = 0; i < 5; ++i) full.stack->take(good);
  EXPECT_EQ(f.scene.find("gems-0"), nullptr);
  EXPECT_EQ(full.stack->collectedItems(), 0);
  // Taken: one gem. Dropped and taken again: none more.
  f.carrier.stack->take(good);
  EXPECT_NE(f.scene.find("gems-0"), nullptr);
  f.carrier.stack->reset();
  f.carrier.stack->take(good);
  // The first gem is still lying there, so a second one would be a further object of the pool,
  // named gems-1.
  EXPECT_EQ(f.scene.find("gems-1"), nullptr);
}

TEST(OvenRecycle, ASavedDeliveryPanComesBackWithGoodsOnlyWhereTheyWere) {
  struct Case {
    std::vector<bool> saved;
    int goods;
    int imprints;
  };
  // A floor has six slots. In a save that holds goods, a false or absent slot becomes an imprint,
  // so {true, true} gives two goods and four imprints; entries past the sixth are ignored, so nine
  // times true fills the pan.
  const Case cases[] = {
      {{true, false, true, false, false, true}, 3, 3},
      {{false, false, false, false, false, false}, 6, 0},  // an empty save: a fresh pan
      {{true, true}, 2, 4},                                // a save of another pan size
      {{true, true, true, true, true, true, true, true, true}, 6, 0},
  };
  for (const Case& c : cases) {
    OvenFixture f;
    Oven& oven = f.build();
    // Set after build(), so it is the recycle below and not the first start that reads it.
    f.record.panCookies = c.saved;
    f.tile->number = 1;  // the floor object now stands for another floor
    f.tile->recycle();
    Pan& out = *oven.deliverPan();
    EXPECT_EQ(out.cookies(), c.goods);
    EXPECT_EQ(static_cast<int>(out.cookieList().size()), c.goods);
    EXPECT_EQ(activeNamed(f.scene, "imprints"), c.imprints);
    for (Cookie* g : out.cookieList()) EXPECT_EQ(g->value, 2) << "tagged for the new floor";
    oven.saveStatus();
    // Whatever length was loaded, a save writes one entry for each of the six slots.
    ASSERT_EQ(f.record.panCookies.size(), 6u);
    if (c.goods == 3) {
      EXPECT_EQ(f.record.panCookies, (std::vector<bool>{true, false, true, false, false, true}));
    }
  }
}

TEST(OvenRecycle, EachPanLetsItsOldImprintsGoWithTheirPool) {
  OvenFixture f;
  Oven& oven = f.build();
  f.playerOnFloor(false);
  f.carrier.stack->take(*oven.deliverPan()->cookieList()[0]);
  ASSERT_EQ(activeNamed(f.scene, "imprints"), 1);
  const size_t before = f.scene.objectCount();
  for (int i = 0; i < 5; ++i) {
    f.tile->number = i + 1;
    f.tile->recycle();
    // Destruction is deferred, so without this flush the old objects would still be in the count
    // below.
    f.scene.flushDestroyed();
  }
  // Three pans, each with the imprint pool of its latest floor and no more.
  EXPECT_LE(f.scene.objectCount(), before + 2);
}

TEST(OvenActive, TheFloorBecomingThePlayersPublishesItsProductAndPanCount) {
  OvenFixture f;
  f.record.pans = 6;
  Oven& oven = f.build();
  std::vector<float> heard;
  struct Ear : GameEventReceiver<float> {
    std::vector<float>* out;
    void onRaised(float v) override { out->push_back(v); }
  } ear;
  ear.out = &heard;
  f.panSignal.registerListener(ear);
  f.playerOnFloor(true);
  f.tile->becameActive();
  EXPECT_EQ(f.vars.tileNameFormat.value, "{0}. Cookie Corner");
  EXPECT_FLOAT_EQ(f.workArea.value, oven.deliverHeight());
  EXPECT_EQ(heard, (std::vector<float>{6}));
  f.loop.frame(0.02);
  EXPECT_EQ(heard, (std::vector<float>{6, 6})) << "told again once the HUD has a frame";
  // The signal belongs to the fixture, which outlives the ear: locals are destroyed in reverse
  // order, so the listener has to be taken off first.
  f.panSignal.unregisterListener(ear);
}

}  // namespace
}  // namespace bakery
