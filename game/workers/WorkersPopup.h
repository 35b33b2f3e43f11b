#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/signals/Variable.h"
#include "game/ui/PopupWindow.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Transform;
}  // namespace plat

namespace bakery {

class AIUnit;
class GameStatusSO;
class HUDBehaviorSO;
class IWorkerEvents;
class PriceFormulaSO;
class WorkerInfo;
class WorkerManagerSO;
class WorkerNameManagerSO;
class WorkersHut;

// The workers' window of a floor's hut: four slots to hire and upgrade, their prices following
// the coins. On floor 0, before anyone is hired, it is the tutorial: with coins enough, fingers
// point at the buttons and the window stays until a worker is hired. Workers hired while it is
// open wait until it closes.
class WorkersPopup : public PopupWindow {
 public:
  static constexpr int kSlots = 4;

  struct Settings {
    std::array<WorkerInfo*, kSlots> workers{};
    plat::GameObject* closeButton = nullptr;
    const PriceFormulaSO* workersPriceFormula = nullptr;
    const PriceFormulaSO* upgradePriceFormula = nullptr;
    const WorkerNameManagerSO* nameManager = nullptr;
    WorkerManagerSO* workerManager = nullptr;
    GameStatusSO* gameStatus = nullptr;
    IWorkerEvents* events = nullptr;
    HUDBehaviorSO* coinCounterBehavior = nullptr;
    const VariableIntSO* initialCapacity = nullptr;
    const VariableIntSO* capacityIncrement = nullptr;
    // The tutorial's finger, made over a button's corner; unset: no finger.
    std::function<plat::GameObject*(plat::Transform&)> pointerFinger;
  };

  WorkersPopup(Links links, Settings settings);

  void initialize(int num, bool altway, std::function<void()> firstWorkerBought, WorkersHut* hut);
  // The coins changed (and after every set-up): prices, buttons and stats.
  void refresh(float coins);
  void unitBought(AIUnit& unit);
  void close();
  void hide() override;
  // A slot's worker was bought.
  void workerBought();

  int number() const { return number_; }
  bool onboarding() const { return onboarding_; }
  float basePrice() const { return price_; }
  float hirePrice() const;
  const std::vector<plat::Weak<AIUnit>>& boughtUnits() const { return boughtUnits_; }
  WorkerInfo* slot(int i) const { return settings_.workers[static_cast<size_t>(i)]; }

 private:
  void showCloseButton(bool on);
  int ownedHere() const;

  Settings settings_;
  int number_ = 0;
  bool altway_ = false;
  float price_ = 0.0f;
  bool onboarding_ = false;
  std::function<void()> firstWorkerBought_;
  plat::Weak<WorkersHut> hut_;
  std::vector<plat::Weak<AIUnit>> boughtUnits_;
  bool released_ = false;
};

}  // namespace bakery
