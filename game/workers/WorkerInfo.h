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
class PlayerOptionsSO;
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

  plat::Weak<plat::GameObject> nameDetails;  // the name and description panel
  plat::Weak<plat::GameObject> capacity;     // the stats panel
  plat::Weak<plat::Label> speed;
  plat::Weak<plat::Label> carry;
  plat::Weak<plat::Label> workersName;
  plat::Weak<plat::Label> description;
  plat::Weak<plat::Label> priceTag;
  plat::Weak<plat::Label> buy;
  plat::Weak<plat::Label> coinIcon;
  plat::Weak<plat::Label> label;  // the toggle's caption
  plat::Weak<UIButton> buyButton;
  plat::Weak<ToggleSlider> alternative;
  plat::Weak<plat::GameObject> lockImg;
  plat::Weak<plat::GameObject> controlObj;
  plat::Weak<plat::ParticleSystem> particles;
  plat::Color buyColor;
  plat::Color buyDisabledColor;
  const VariableStringSO* coinCounterIcon = nullptr;
  const VariableStringSO* alternativeWayText = nullptr;  // the toggle's caption text
  const PlayerOptionsSO* options = nullptr;  // how the price is written; compact without
  int slot = 0;                              // the hut's slot 0..3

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

  int index() const { return slot; }
  float price() const { return price_; }
  bool hasPointer() const { return static_cast<bool>(pointer_); }
  UIButton* button() const { return buyButton.get(); }
  ToggleSlider* toggle() const { return alternative.get(); }

  void onCreate() override;

 private:
  float price_ = 0.0f;
  plat::Weak<WorkersPopup> popup_;
  plat::Weak<plat::GameObject> pointer_;
  WorkerManagerSO* workerManager_ = nullptr;
  GameStatusSO* gameStatus_ = nullptr;
  IWorkerEvents* events_ = nullptr;
};

}  // namespace bakery
