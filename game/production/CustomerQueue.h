#pragma once

#include <functional>
#include <vector>

#include "game/world/IRecycle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace bakery {

class BakeryTile;
class Cash;
class Cashier;
class Customer;
class CustomerWay;
class Register;

// The line of customers at a floor's display. It walks along a closed way: the customers wait on
// its first points, the front one is served, pays and leaves over the last two points, then comes
// back at the end of the line with the next order of the sequence while the rest step up.
class CustomerQueue : public plat::Component, public IRecycle {
 public:
  static constexpr const char* kAdvanceMessage = "<sprite=4>";
  static constexpr const char* kCustomerNameFormat = "Customer {0}";

  float advanceDelay = 0.15f;
  // Every goldInterval-th customer is gold; the one before orders twice as much.
  int goldInterval = 10;
  std::vector<int> cookieSequence{3, 4, 5, 4, 6};
  plat::Weak<BakeryTile> tile;
  plat::Weak<CustomerWay> way;
  plat::Weak<Cash> cash;
  plat::Weak<Cashier> cashier;
  plat::Weak<Register> cashRegister;
  plat::Template customerTemplate;
  // The awards count customers the player served.
  std::function<void(bool gold)> customerServed;

  Customer* current() const;
  // The queue is busy: someone is still walking, or an order is complete and not yet paid.
  bool wait() const { return advanced_ <= 0 || waiting_; }
  bool playerSelling() const;
  // The front customer has paid: it leaves and the line moves up.
  void avance(bool isGold);
  void activateCashier();
  void pause(bool paused) { waiting_ = paused; }
  bool waiting() const { return waiting_; }

  void initialize() override;
  void saveStatus() override {}
  void recycle() override;

  const std::vector<plat::Weak<Customer>>& customers() const { return customers_; }
  int queueSize() const { return queueSize_; }
  int buying() const { return buying_; }
  int previous() const { return previous_; }
  int advanced() const { return advanced_; }
  int gold() const { return gold_; }
  int cookieIndex() const { return cookieIndex_; }
  bool initialized() const { return initialized_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void setUp();
  int lineLength() const;
  // The line's customers are built with the queue, put away inactive until the line is set up,
  // so that opening a floor does not build them in the middle of a step.
  void prebuild();
  plat::GameObject& takeCustomer();
  void recycleNow();
  void advancedOne();
  int sequence(int index) const;
  int floorNumber() const;
  plat::Routine waitRoutine(bool isGold);
  plat::Routine delayedAdvance();

  std::vector<plat::Weak<Customer>> customers_;
  std::vector<plat::Weak<plat::GameObject>> spare_;
  int previous_ = 0;
  int buying_ = 0;
  int advanced_ = 0;
  int queueSize_ = 0;
  bool waiting_ = false;
  int gold_ = -1;
  int number_ = 0;
  int cookieIndex_ = 0;
  bool initialized_ = false;
  int iniRecycle_ = -1;
  plat::Weak<BakeryTile> registeredTile_;
};

}  // namespace bakery
