#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/production/CustomerWalk.h"
#include "game/tick/IMove.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Renderable;
class Tweens;
}  // namespace plat

namespace bakery {

class Cash;
class CameraFrustumSO;
class CustomerQueue;
class CustomerWay;
class Dropable;
class GameStatusSO;
class Movers;
class SoundEffectSO;

// A customer in a floor's queue: it waits for its order, takes the goods one by one, pays them
// into cash piles and walks out to come back at the end of the queue with a new order.
class Customer : public plat::Component, public IMove {
 public:
  static constexpr float kTurnTime = 0.2f;
  static constexpr float kBarTime = 0.3f;

  std::string goldFormat = "{0}x";
  // Goods a second turned into cash.
  float itemsPerSecond = 50.0f;
  int goldMultiplier = 2;
  // Orders larger than this take the fat body.
  int skinnyCookies = 10;
  plat::Color normalColor = plat::Color::fromRgbHex(0xFFC93C);
  plat::Color fullColor = plat::Color::fromRgbHex(0x5FBF6A);
  plat::Weak<plat::GameObject> mouth;
  plat::Weak<plat::GameObject> wallet;
  plat::Weak<plat::GameObject> progressBar;
  plat::Weak<plat::Renderable> renderer;
  const CameraFrustumSO* frustum = nullptr;
  GameStatusSO* gameStatus = nullptr;
  SoundEffectSO* sendCash = nullptr;
  float walkSpeed = 2.5f;

  // The look, bound by the template.
  std::function<void(bool gold, bool fat)> look;
  std::function<void(bool walking)> walkAnimation;
  std::function<void(const std::string&)> say;
  // The order bar: shown, fill 0..1, colour, remaining count (empty hides the counter).
  std::function<void(bool)> showBar;
  std::function<void(float)> barFill;
  std::function<void(const plat::Color&)> barColor;
  std::function<void(const std::string&)> counterText;
  std::function<void(const std::string&)> badgeText;

  // Set by the queue.
  void setQueue(CustomerQueue* queue);
  void setCash(Cash* cash);
  void place(CustomerWay* way, int point, int num);
  void setPoint(int ix);
  // Walks `turns` way points, then calls `notify`.
  void advance(int turns, std::function<void()> notify);
  void speak(const std::string& message);
  void faceForward();
  void recycle(int num);
  void showUI();
  void hideUI();
  // One more good is on its way; the whole order on its way stops the sale to it.
  void waitForCookie();
  void cookieReceived(Dropable& item, bool effects);
  void selectBody(bool gold, int count);
  void cashDelivered() {}

  int cookiesNeeded() const { return cookiesNeeded_ - static_cast<int>(items_.size()); }
  int orderSize() const { return cookiesNeeded_; }
  int received() const { return static_cast<int>(items_.size()); }
  int pendingCookies() const { return pendingCookies_; }
  bool isGold() const { return isGold_; }
  bool fat() const { return fat_; }
  bool walking() const { return walking_; }
  bool paying() const { return paying_; }
  int wayPoint() const { return walk_.wayPoint(); }
  int number() const { return number_; }
  // On screen, as far as the camera can tell.
  bool applyEffects() const;
  Cash* cash() const { return cash_.get(); }
  CustomerQueue* queue() const { return queue_.get(); }

  void move(float deltaTime) override;
  void onCreate() override;
  void onDisable() override;

 private:
  plat::Routine sendCashRoutine();
  void payWithoutEffects();
  // The gold factor of a good this customer bought.
  int goldFactor(const Dropable& item, bool& gold) const;
  void turnReached();
  void dropGoldLook();
  void stopWalking();
  void turnToFront();
  plat::Tweens* tweens() const { return tweens_; }
  Movers* movers() const { return movers_; }

  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  Movers* movers_ = nullptr;        // fetched at creation
  plat::Weak<CustomerQueue> queue_;
  plat::Weak<Cash> cash_;
  CustomerWalk walk_;
  std::vector<plat::Weak<Dropable>> items_;
  std::function<void()> ready_;
  int turns_ = 0;
  int cookiesNeeded_ = 0;
  int pendingCookies_ = 0;
  int number_ = 0;
  bool isGold_ = false;
  bool fat_ = false;
  bool restoreMaterial_ = false;
  bool walking_ = false;
  bool registered_ = false;
  bool paying_ = false;
};

}  // namespace bakery
