#pragma once

#include <functional>
#include <string>

#include "game/production/CustomerWalk.h"
#include "game/production/ICarrier.h"
#include "game/tick/IMove.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Renderable;
}

namespace bakery {

class CameraFrustumSO;
class Cash;
class Collector;
class CustomerWay;
class Display;
class Movers;

// The floor's cashier, once the floor has earned one: it stands at the register and sells, and
// when the display has run dry while plenty of cash waits, it walks one round through the cash
// area, its stack sweeping the piles, and back to its post.
class Cashier : public plat::Component, public IMove, public ICarrier {
 public:
  std::string nameFormat = "收银员 {0}";
  // Cash units that make a round worth it.
  int minPiles = 100;
  float walkSpeed = 3.0f;
  plat::Weak<Cash> cash;
  plat::Weak<Display> display;
  plat::Weak<plat::Renderable> renderer;
  const CameraFrustumSO* frustum = nullptr;
  std::function<void(const std::string&)> nameLabel;
  std::function<void(bool walking)> walkAnimation;

  void initialize(CustomerWay* way, const std::string& name);
  // The display cannot sell: maybe time for a round.
  void activate();
  void disable();
  void recycle();
  bool moving() const { return moving_; }
  int wayPoint() const { return walk_.wayPoint(); }
  Collector* stack() const { return stack_.get(); }

  // ICarrier.
  bool isPlayer() const override { return false; }
  bool applyEffects() const override;
  void pause() override {}
  void resume() override {}
  void registerStack(Collector& stack) override;
  void unregisterStack(Collector& stack) override;
  void ground(float) override {}

  void move(float deltaTime) override;
  void onCreate() override;
  void onDisable() override;

 private:
  void startWalking();
  void stopWalking();
  Movers* movers() const { return movers_; }

  Movers* movers_ = nullptr;  // fetched at creation
  CustomerWalk walk_;
  plat::Weak<Collector> stack_;
  bool moving_ = false;
  bool registered_ = false;
};

}  // namespace bakery
