#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/tick/IMove.h"
#include "game/world/PaymentRun.h"
#include "game/world/PriceInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Tweens;
class Collider;
class GameObject;
}  // namespace plat

namespace bakery {

class Movers;

class GameStatusSO;
class PriceTagView;
template <class T>
class Variable;

// The tag on the ground where the player pays for something. Standing on it (after an optional
// delay) draws the price from the game status over one second; leaving stops the run and keeps
// what was paid. A mover only while it takes payment.
class PriceTag : public plat::Component, public IMove {
 public:
  static constexpr float kNormalScale = 0.8f;
  static constexpr const char* kGemsIcon = "<sprite=1>";
  static constexpr float kHideSeconds = 0.3f;

  // Authoring.
  float delay = 0.0f;
  bool useGems = false;
  GameStatusSO* status = nullptr;
  const Variable<std::string>* coinCounterIcon = nullptr;
  plat::Weak<PriceTagView> view;
  plat::Weak<plat::GameObject> scalable;  // the part that pops and shrinks
  std::vector<plat::Weak<plat::Collider>> colliders;
  // The remaining price as shown: the game's number text in the player's notation.
  std::function<std::string(float)> amountText = plainAmount;
  // The paying sound, started and stopped with a run.
  std::function<void()> purchaseStart;
  std::function<void()> purchaseStop;

  // No info hides the tag.
  void initialize(std::optional<PriceInfo> info);
  void disable();
  void show(bool on);
  void relocateX(float x);
  void lock(const std::string& message);
  void unlock();
  // Pays the rest at once, without coins.
  void debugUnlock();
  // Writes the price again, after the way amounts are written changed.
  void rewrite() { refresh(); }

  const std::optional<PriceInfo>& info() const { return info_; }
  const PaymentRun& run() const { return run_; }
  bool spending() const { return run_.spending(); }
  bool locked() const { return locked_; }
  bool triggered() const { return triggered_; }

  void move(float deltaTime) override;
  void onTriggerEnter(plat::Collider& other) override;
  void onTriggerStay(plat::Collider& other) override;
  void onTriggerExit(plat::Collider& other) override;
  void onCreate() override;
  void onDisable() override;

  static std::string plainAmount(float amount);

 private:
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  Movers* movers_ = nullptr;        // fetched at creation
  static bool isPayer(plat::Collider& other);
  float inHand() const;
  float take(float amount);
  void trigger();
  void stopSpending();
  void finish();
  void refresh();
  void enableColliders(bool on);
  void registerMover(bool on);

  std::optional<PriceInfo> info_;
  PaymentRun run_;
  float countDown_ = 0.0f;
  bool triggered_ = false;
  bool locked_ = false;
  bool moving_ = false;
};

}  // namespace bakery
