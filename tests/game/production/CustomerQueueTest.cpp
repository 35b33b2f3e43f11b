#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "DisplayFixture.h"

namespace bakery::testing {
namespace {

TEST(CustomerQueueTest, OrdersFollowTheSequenceWithGoldEveryTenthAndDoubleBeforeIt) {
  DisplayFixture f(6, {1, 2, 6});  // four in the line
  f.open();
  ASSERT_EQ(f.queue->queueSize(), 4);
  for (int s = 1; s <= 40; ++s) {
    Customer* c = f.queue->current();
    ASSERT_NE(c, nullptr);
    const bool gold = s % 10 == 0;
    const bool twice = s % 10 == 9;
    // The line starts with entries 0, 1, 2; the first payment orders entry 4 for the back of
    // the line, so entry 3 is never ordered.
    const int entry = s < 4 ? s - 1 : s;
    const int size = std::vector<int>{1, 2, 6}[static_cast<size_t>(entry % 3)] * (twice ? 2 : 1);
    EXPECT_EQ(c->isGold(), gold) << "customer " << s;
    EXPECT_EQ(c->orderSize(), size) << "customer " << s;
    EXPECT_EQ(c->fat(), size > 10) << "customer " << s;
    f.serveFront();
    f.settleQueue();
  }
}

TEST(CustomerQueueTest, TheLineStepsUpStaggeredAndThePaidOneReentersLast) {
  DisplayFixture f(6, {2});
  f.open();
  const double dt = 0.005;
  f.frames(1, dt);
  const auto& all = f.queue->customers();
  Customer* served = f.queue->current();
  const double t0 = f.scene.time().time;
  f.serveFront();
  EXPECT_TRUE(served->walking()) << "the paid customer leaves at once";
  std::map<Customer*, double> started;
  bool reentered = false;
  for (int i = 0; i < 1000 && !reentered; ++i) {
    f.frames(1, dt);
    for (auto& w : all)
      if (Customer* c = w.get(); c && c != served && c->walking() && !started.count(c))
        started[c] = f.scene.time().time - t0;
    if (served->transform().position().x == 0.0f) {
      reentered = true;
      for (auto& w : all) EXPECT_FALSE(w->walking()) << "back at the end only once all arrived";
    }
  }
  EXPECT_TRUE(reentered);
  std::vector<double> times;
  for (auto& [c, t] : started) times.push_back(t);
  std::sort(times.begin(), times.end());
  const std::vector<double> expected{0.15, 0.2625, 0.346875};
  ASSERT_EQ(times.size(), expected.size());
  for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], dt + 1e-6);
}

TEST(CustomerQueueTest, TheWholeOrderOnItsWayHoldsTheSaleUntilPaid) {
  DisplayFixture f(6, {2});
  f.open();
  Customer* c = f.queue->current();
  EXPECT_FALSE(f.queue->wait());
  c->waitForCookie();
  EXPECT_FALSE(f.queue->wait());
  c->waitForCookie();
  EXPECT_TRUE(f.queue->wait()) << "both goods are on their way";
}

TEST(CustomerQueueTest, ARecycledQueueKeepsItsOrdersAndForgetsGoodsInHand) {
  DisplayFixture f(6, {3});
  f.open();
  Customer* c = f.queue->current();
  Cookie& g = f.good(1);
  c->waitForCookie();
  c->cookieReceived(g, false);
  ASSERT_EQ(c->received(), 1);
  const int index = f.queue->cookieIndex();
  f.queue->initialize();  // a later set-up is a recycle
  EXPECT_EQ(c->received(), 0);
  EXPECT_EQ(c->pendingCookies(), 0);
  EXPECT_FALSE(g.gameObject().activeSelf()) << "back in its pool";
  EXPECT_EQ(f.queue->cookieIndex(), index);
  EXPECT_FALSE(f.queue->waiting());
}

}  // namespace
}  // namespace bakery::testing
