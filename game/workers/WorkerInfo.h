#pragma once

#include <functional>
#include <string>

#include "game/signals/Variable.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Label;
class ParticleSystem;
}  // namespace plat

namespace bakery {

class GameStatusSO;
class IWorkerEvents;
class ToggleSlider;
class UIButton;
class WorkerManagerSO;
class WorkersPopup;
struct WorkerNameDetails;

// One slot of the workers' window: the name and description of a worker still to hire, or the
// level, speed bonus and capacity of an owned one with its delivery toggle; and the buy button
// with its price.
class WorkerInfo : public plat::Component {
 public:
  static constexpr const char* kShopName = "worker";
  static constexpr const char* kHireWorker = "hire";
  static constexpr const char* kUpgradeWorker = "upgrade";
  static constexpr const char* kLevelFormat = "LVL {0}";
  static constexpr const char* kSpeedFormat = "+{0}%";

  struct Links {
    plat::GameObject* nameDetails = nullptr;  // the name and description panel
    plat::GameObject* capacity = nullptr;     // the stats panel
    plat::Label* speed = nullptr;
    plat::Label* carry = nullptr;
    plat::Label* workersName = nullptr;
    plat::Label* description = nullptr;
    plat::Label* priceTag = nullptr;
    plat::Label* buy = nullptr;
    plat::Label* coinIcon = nullptr;
    plat::Label* label = nullptr;  // the toggle's caption
    UIButton* button = nullptr;
    ToggleSlider* alternative = nullptr;
    plat::GameObject* lockImg = nullptr;
    plat::GameObject* controlObj = nullptr;
    plat::ParticleSystem* particles = nullptr;
    plat::Color buyColor;
    plat::Color buyDisabledColor;
    const VariableStringSO* coinCounterIcon = nullptr;
    const VariableStringSO* alternativeWay = nullptr;
  };

  // What a slot shows.
  struct View {
    const WorkerNameDetails* details = nullptr;
    float price = 0.0f;
    float coins = 0.0f;
    bool owned = false;
    bool altway = false;  // the floor's other delivery point takes workers
    int level = 0;
    int speed = 0;     // bonus in percent
    int capacity = 0;  // goods a trip
    bool alternative = false;
  };

  WorkerInfo(Links links, int index);

  void bind(WorkersPopup& popup, WorkerManagerSO* workerManager, GameStatusSO* gameStatus,
            IWorkerEvents* events);
  void initialize(const View& view);
  // The buy button.
  void select();
  // The toggle, tapped: the worker delivers to the other point or back to the display.
  void alternativeWay();
  // The tutorial's pointing finger over the buy button.
  void createPointer(const std::function<plat::GameObject*(plat::Transform&)>& make);
  void discardPointer();

  int index() const { return index_; }
  float price() const { return price_; }
  bool hasPointer() const { return static_cast<bool>(pointer_); }
  UIButton* button() const { return button_.get(); }
  ToggleSlider* toggle() const { return alternative_.get(); }

  void onCreate() override;

 private:
  Links links_;
  int index_;
  float price_ = 0.0f;
  plat::Weak<UIButton> button_;
  plat::Weak<ToggleSlider> alternative_;
  plat::Weak<WorkersPopup> popup_;
  plat::Weak<plat::GameObject> pointer_;
  WorkerManagerSO* workerManager_ = nullptr;
  GameStatusSO* gameStatus_ = nullptr;
  IWorkerEvents* events_ = nullptr;
};

}  // namespace bakery
