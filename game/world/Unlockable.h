#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
}

namespace bakery {

class PriceTag;
class UnlockableStatus;
class VariableTransformSO;

// Something bought with coins at a price tag: its record keeps what was paid, so a price can be
// paid over several visits; its content shows once it is paid.
class Unlockable : public plat::Component {
 public:
  std::string eventDesciption;  // the shop type analytics hears about
  std::vector<plat::Weak<plat::GameObject>> onboardingPath;
  plat::Weak<PriceTag> priceTag;
  plat::Weak<plat::GameObject> content;
  plat::Weak<plat::GameObject> center;
  std::function<void()> particles;  // played when the bridge is built
  const VariableTransformSO* playerTrans = nullptr;
  int number = 0;

  virtual void initialize(float price, UnlockableStatus& status);
  virtual bool available() const;
  virtual void activate() {}
  virtual bool canActivate() { return true; }
  virtual void pay(float amount);
  virtual void unlock();
  // The whole price is paid and the thing is now unlocked.
  virtual void unlocked() {}
  void debugUnlock();

  float cost() const { return cost_; }
  float payed() const { return payed_; }
  float debt() const { return cost_ - payed_; }
  bool wasUnlocked() const { return unlocked_; }
  bool isActive() const;
  UnlockableStatus* currentStatus() const { return status_; }
  std::vector<glm::vec3> onboardingBuy() const;
  std::vector<glm::vec3> onboardingContent() const;

 protected:
  // Shows the tag with what is left to pay; hides the content.
  void offerPrice();
  void showContent(bool on);

  float cost_ = 0.0f;
  float payed_ = 0.0f;
  bool unlocked_ = false;
  UnlockableStatus* status_ = nullptr;
};

}  // namespace bakery
