#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/pool/Pool.h"
#include "game/production/Imprint.h"
#include "game/tick/IMove.h"
#include "game/world/IDisplayHint.h"
#include "game/world/IRecycle.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Tweens;
class Renderable;
}  // namespace plat

namespace bakery {

class Movers;

class BakeryTile;
class CameraFrustumSO;
class Cash;
class Cashier;
class CollectibleDrop;
class Collector;
class CustomerQueue;
class Dropable;
class GameStatusSO;
class Oven;
class OvenProductSO;
class Register;
class SoundEffectSO;

// A floor's display: a grid of jars that carriers unload their floor's goods into, and that the
// sale hands goods from to the front customer while somebody stands at the register. It counts
// every good it holds; the jars show at most maxStock of them.
class Display : public plat::Component, public IMove, public IRecycle, public IDisplayHint {
 public:
  Display();
  ~Display() override;

  static constexpr float kResumeTime = 0.5f;
  static constexpr float kPulseTime = 0.3f;
  static constexpr const char* kFullText = "已满";

  // Unloading and selling rate.
  float itemsPerSecond = 50.0f;
  // Flight time of one good, into a jar and to a customer.
  float deliveryTime = 0.2f;
  int displayRows = 3;
  int displayColumns = 3;
  int maxLayers = 5;
  // End scale of a good flying to a customer.
  float dropScaleOverride = 0.39f;
  // Never full: every good shown stands for cookies / stock goods.
  bool enableBeyondLimits = false;
  plat::Color playerColor = plat::Color::fromRgbHex(0x5FBF6A);
  plat::Color fullColor = plat::Color::fromRgbHex(0xE5484D);
  plat::Color normalColor = plat::Color::fromRgbHex(0xE8D5B5);
  std::string normalText;
  plat::Weak<plat::GameObject> signal;
  plat::Weak<BakeryTile> tile;
  plat::Weak<Oven> oven;
  plat::Weak<CustomerQueue> queue;
  plat::Weak<Register> cashRegister;
  plat::Weak<Cash> cash;
  plat::Weak<Cashier> cashier;
  plat::Weak<plat::Renderable> renderer;
  // Origin and axes of the jar grid; parent of the goods.
  plat::Weak<plat::GameObject> dropPoint;
  GameStatusSO* gameStatus = nullptr;
  // Its displayDiameter spaces the jars, its height spaces the layers.
  const OvenProductSO* product = nullptr;
  const CameraFrustumSO* frustum = nullptr;
  SoundEffectSO* cookieDisplaySend = nullptr;
  SoundEffectSO* sellSound = nullptr;
  // The floor's workers stop carrying while the display is full.
  std::function<void(bool hard)> goIdle;
  std::function<void()> goBackToWork;
  // The fill panel: its colour and its label.
  std::function<void(const plat::Color&)> panelColor;
  std::function<void(const std::string&)> panelText;

  // The register's first seller starts the sale, its last one stops it.
  void sell(bool haptics);
  void stopSelling();
  void showSignal() override;
  void worldMoved(float distance);
  // The oven lays goods at its product's yaw.
  void setYAngle(float yaw) { yAngle_ = yaw; }

  // A good landed from a carrier's stack; `effects` is true when it came by flight.
  void deliver(Dropable& item, bool effects);
  void finishedDeliver(Collector& collector);
  // A good reached its customer.
  void sold(Dropable& item, bool effects);

  bool isFull() const { return stock_ >= maxStock_ && !enableBeyondLimits; }
  int cookiesOnTop() const { return stock_; }
  int stock() const { return stock_; }
  float cookies() const { return cookies_; }
  int maxStock() const { return maxStock_; }
  int jarCount() const { return static_cast<int>(jars_.size()); }
  int jarSize(int jar) const { return static_cast<int>(jars_[static_cast<size_t>(jar)].size()); }
  const std::vector<plat::Weak<Dropable>>& jar(int j) const {
    return jars_[static_cast<size_t>(j)];
  }
  int sellJar() const { return sellJar_; }
  bool selling() const { return keepSelling_; }
  bool paused() const { return pause_; }
  bool fullSignOn() const { return fullSignOn_; }
  int runningSales() const { return static_cast<int>(dropped_.size()); }
  bool initialized() const { return initialized_; }
  // Bottom of jar p.
  glm::vec3 jarBottom(int p) const;
  // On screen.
  bool onScreen() const;

  void initialize() override;
  void saveStatus() override;
  void recycle() override;

  void move(float deltaTime) override;
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(plat::Collider& other) override;
  void onTriggerExit(plat::Collider& other) override;

 private:
  Movers* movers_ = nullptr;        // fetched at creation
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  plat::Routine sellCookies(bool haptics);
  plat::Routine hardGoIdle();
  void recycleNow();
  void setUpGrid();
  void buildImprints();
  void fullSign(bool on);
  void restoreNormalState();
  // Set up with room on the display: the full sign off and the floor's workers back at work.
  void roomOnArrival();
  void paint(const plat::Color& c);
  void registerPulse(bool on);
  int floorNumber() const;
  plat::Transform& dropTransform() const;

  std::vector<std::vector<plat::Weak<Dropable>>> jars_;
  std::optional<Pool<Imprint>> imprints_;
  std::vector<std::unique_ptr<CollectibleDrop>> dropped_;
  float yAngle_ = 0.0f;
  float diameter_ = 0.4f;
  float height_ = 0.2f;
  glm::vec3 up_{0, 1, 0}, forward_{0, 0, 1}, right_{1, 0, 0};
  int stock_ = 0;
  int sellJar_ = -1;
  float cookies_ = 0.0f;
  int maxStock_ = 0;
  bool keepSelling_ = false;
  bool pause_ = false;
  bool initialized_ = false;
  bool fullSignOn_ = false;
  bool pulseRegistered_ = false;
  float pulseTime_ = 0.0f;
  bool pulseDown_ = false;
  int iniRecycle_ = -1;
  plat::RoutineId sale_ = 0;
  plat::Weak<BakeryTile> registeredTile_;
};

}  // namespace bakery
