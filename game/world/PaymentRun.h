#pragma once

#include <functional>

namespace bakery {

// One payment at a price tag: the whole debt, in whole coins, drawn over one second at a rate
// proportional to the debt. Kept apart from the tag so its arithmetic is plain to check.
class PaymentRun {
 public:
  // Takes up to `amount` of the currency and returns what was really taken.
  using Spend = std::function<float(float amount)>;

  static constexpr float kSeconds = 1.0f;

  // Starts a run on `cost` of which `payed` is paid, with `inHand` of the currency. Returns
  // false (and starts nothing) with nothing in hand or while a run is already going: a tag has
  // several colliders, and each may report the payer.
  bool begin(float cost, float payed, float inHand);
  // One fixed step. Returns true while the run goes on; false once it has stopped.
  bool step(float deltaTime, const Spend& spend);
  // Ends the run early (the payer left).
  void stop() { spending_ = false; }

  bool spending() const { return spending_; }
  float time() const { return time_; }
  float spent() const { return spent_; }
  float debt() const { return debt_; }
  float cost() const { return cost_; }
  float payed() const { return payed_; }
  bool paidInFull() const { return cost_ - payed_ <= 0.0f; }

 private:
  float cost_ = 0.0f;
  float payed_ = 0.0f;
  float time_ = 0.0f;
  float spent_ = 0.0f;
  float debt_ = 0.0f;
  bool spending_ = false;
};

}  // namespace bakery
