#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace plat {
class Component;
class Engine;
class GameObject;
}  // namespace plat

#include "platform/scene/Weak.h"

namespace bakery {
class BakeryTile;
class Cash;
class Collector;
class Display;
class JoyStick;
class Oven;
class PopupManager;
class PopupWindow;
class PriceTag;
class Register;
class World;
}  // namespace bakery

namespace app {

// Where a run under autoplay stands.
struct AutoplayReport {
  double gameSeconds = 0.0;
  float coins = 0.0f;
  float totalEarnings = 0.0f;
  int pans = 0;
  int floorsUnlocked = 0;
  int playerLevel = 1;  // as the HUD shows it
  int ordersCompleted = 0;
  int ordersCollected = 0;
  int batch = 0;            // the batch being filled, 0 the first
  int awardsCollected = 0;  // medals
};

// Plays the bakery as a person would: it looks at the scene (where the baker, the pans, the
// display, the register, the cash and the loaded floors' price tags are, and the window the
// popup manager shows) and steers the baker with the floating joystick and taps windows through
// the platform's pointer input, never by calling into the game. What it looks up is kept
// between steps; the tags and windows are looked at a few times a second.
// Fill the stack at the pans, unload at the display, sell at the register, sweep the cash, and
// walk onto any price tag the coins can pay (the floors' and the workers' huts'), hire and
// upgrade workers in the hut, then on to the newest floor.
class Autoplay {
 public:
  explicit Autoplay(plat::Engine& engine);

  // Looks and steers; call once before every fixed step.
  void update();
  AutoplayReport report() const;
  // "autoplay 02:00  coins 120  earnings 460  pans 14  floors 1"
  std::string progressLine() const;

  enum class Phase { kFill, kUnload, kSell, kCollect, kPay, kTravel, kHire };
  Phase phase() const { return phase_; }
  // What it last made of the scene, for a person watching.
  const std::string& note() const { return note_; }

 private:
  bool walkTo(const glm::vec3& target, float within);
  void steer(glm::vec2 direction);
  void release();
  void choose(double now);
  // Answers an open window by tapping where it shows on the screen: a product card, or its
  // first button; true while a window needs the pointer.
  bool answerWindow();
  // In the workers' window: the cheapest hire it can afford, else an upgrade that leaves as
  // much again, else the close button.
  plat::Component* workersButton(bakery::PopupWindow& window) const;
  bool hutWorthVisiting(double now) const;
  bakery::PopupWindow* openWindow();
  // Taps what a Big Order has to collect: the HUD card's collect button, or, while the Big
  // Orders button warns, that button (the window then answers itself); true when it tapped.
  bool collectOrders();
  // Opens the Awards window while its button warns, not more than twice a minute.
  bool openAwards();
  // In the Awards window: the first goal to collect that shows, else the close button (the
  // next opening brings the others to the top).
  plat::Component* awardsButton(bakery::PopupWindow& window) const;
  bool tap(plat::Component& target);
  // A screen spot where `target` shows on top, found by looking at a few spots of it.
  bool spotOnScreen(plat::Component& target, glm::vec2& at) const;
  bakery::PriceTag* affordableTag() const;
  bakery::BakeryTile* newestFloor() const;
  bakery::BakeryTile* floorUnder() const;
  bakery::World* world() const;
  plat::GameObject* player() const;
  bakery::Collector* stack();
  bakery::BakeryTile* floorIn(int slot) const;

  // What the baker's floor shows, looked up again only when the floor changes.
  struct FloorView {
    plat::Weak<bakery::BakeryTile> floor;
    plat::Weak<bakery::Display> display;
    plat::Weak<bakery::Register> cashRegister;
    plat::Weak<bakery::Cash> cash;
    plat::Weak<bakery::Oven> oven;
  };
  void look(bakery::BakeryTile* floor);
  bakery::PriceTag* tagInSight();

  plat::Engine& engine_;
  FloorView view_;
  plat::Weak<plat::GameObject> stackOf_;
  plat::Weak<bakery::Collector> stack_;
  plat::Weak<bakery::PopupManager> popups_;
  double nextManagerSearch_ = 0.0;
  plat::Weak<bakery::PriceTag> tag_;
  plat::Weak<bakery::JoyStick> joystick_;
  double tagLooked_ = -1.0;
  Phase phase_ = Phase::kFill;
  double phaseStart_ = 0.0;
  double lastPickup_ = 0.0;
  double atCounterSince_ = 0.0;
  double stepOutUntil_ = 0.0;
  int lastCount_ = 0;
  bool held_ = false;
  glm::vec2 press_{0.0f};
  glm::vec2 dragStart_{0.0f};
  glm::vec3 lastPosition_{0.0f};
  double stuckSince_ = 0.0;
  int detour_ = 0;
  std::string note_;
  double detourUntil_ = 0.0;
  bool tapping_ = false;
  double nextLook_ = 0.0;
  // The workers' hut: when to look in again, and whether its window was seen this visit.
  double nextHutVisit_ = 0.0;
  bool hutWindowSeen_ = false;
  glm::vec2 tapAt_{0.0f};
  double nextOrderLook_ = 0.0;
  double nextOrdersWindow_ = 0.0;
  double nextAwardsWindow_ = 0.0;
};

// Runs `minutes` of game time under autoplay: headless as fast as the machine allows, or in the
// window at real speed. Prints a progress line every game minute and a summary at the end.
// The level must be loaded; the engine is left running for the caller to shut down.
// `afterStep`, when given, runs after every step; false from it ends the run there.
AutoplayReport runAutoplay(plat::Engine& engine, double minutes, bool window, std::ostream& out,
                           const std::function<bool()>& afterStep = {});

}  // namespace app
