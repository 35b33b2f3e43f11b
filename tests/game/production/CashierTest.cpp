#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "game/production/Cashier.h"
#include "game/production/CashierManager.h"

namespace bakery::testing {
namespace {

struct CashierFixture : DisplayFixture {
  CashierFixture() {
    plat::GameObject& wayObj = scene.createObject("cashier way");
    round = &wayObj.addComponent<CustomerWay>();
    for (glm::vec3 p : {glm::vec3(2, 0, 0), glm::vec3(2, 0, -2), glm::vec3(0, 0, -2)}) {
      plat::GameObject& pt = scene.createObject("pt", &wayObj.transform());
      pt.transform().setPosition(p);
      round->points.emplace_back(pt);
    }
    plat::GameObject& c = scene.createObject("cashier");
    cashier = &c.addComponent<Cashier>();
    cashier->cash.reset(cash);
    cashier->display.reset(display);
    cashier->nameLabel = [this](const std::string& s) { label = s; };
    c.setActive(false);
    plat::GameObject& m = scene.createObject("cashiers");
    manager = &m.addComponent<CashierManager>();
    manager->cashier.reset(cashier);
    manager->way.reset(round);
    manager->cashierName = [](int floor) { return "Mei " + std::to_string(floor + 1); };
    queue->cashier.reset(cashier);
    display->cashier.reset(cashier);
  }
  CustomerWay* round = nullptr;
  Cashier* cashier = nullptr;
  CashierManager* manager = nullptr;
  std::string label;
};

TEST(CashierTest, TheFloorsStepPutsTheCashierAtItsPostAndALockedFloorTakesItAway) {
  CashierFixture f;
  f.open();
  f.manager->enable(true, 1);
  EXPECT_TRUE(f.cashier->gameObject().activeSelf());
  EXPECT_EQ(f.cashier->transform().position(), glm::vec3(2, 0, 0));
  EXPECT_FALSE(f.cashier->moving());
  EXPECT_EQ(f.label, "收银员 Mei 2");
  f.manager->enable(false, 1);
  EXPECT_FALSE(f.cashier->gameObject().activeSelf());
}

TEST(CashierTest, ItLeavesItsPostOnlyForAnEmptyDisplayAndAHundredUnitsAndComesBack) {
  CashierFixture f;
  f.open();
  f.manager->enable(true, 0);
  for (int i = 0; i < 99; ++i) f.cash->stackBill(1, 1.0f);
  f.cashier->activate();
  EXPECT_FALSE(f.cashier->moving()) << "99 units are not worth a round";
  f.cash->stackBill(1, 1.0f);
  f.stock(1);
  f.cashier->activate();
  EXPECT_FALSE(f.cashier->moving()) << "goods still to sell";

  // Selling from the post empties the display; the sale then sends it round.
  auto body = f.seller(false);
  f.reg->onTriggerEnter(*body.body);
  EXPECT_FALSE(f.reg->playerSelling());
  f.frames(10);
  EXPECT_EQ(f.display->stock(), 0);
  EXPECT_TRUE(f.cashier->moving());
  // Its stack takes the piles on the way (the sweep itself needs physics).
  for (int st = 0; st < f.cash->stackCount(); ++st)
    for (const auto& w : std::vector(f.cash->stack(st)))
      if (CashPile* p = w.get()) f.cashPolicy.canPickup(*p, *f.cashier);
  EXPECT_FLOAT_EQ(f.status->coins(), 100.0f);
  bool left = false;
  for (int i = 0; i < 600 && f.cashier->moving(); ++i) {
    f.frames(1);
    left = left || f.cashier->transform().position() != glm::vec3(2, 0, 0);
  }
  EXPECT_TRUE(left);
  EXPECT_FALSE(f.cashier->moving());
  EXPECT_EQ(f.cashier->transform().position(), glm::vec3(2, 0, 0)) << "back at its post";
}

}  // namespace
}  // namespace bakery::testing
