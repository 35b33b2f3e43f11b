#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/signals/Variable.h"
#include "game/world/PlotSubtile.h"
#include "platform/scene/Template.h"

namespace plat {
class Collider;
class GameObject;
class Tweens;
}  // namespace plat

namespace bakery {

class AIUnit;
class IdleUnit;
class PopupManager;
class PopupWindow;
class WorkerManagerSO;
class WorkerNameManagerSO;

// A floor's workers' hut: bought at its tag, it raises its platform with four bodies waiting to
// be hired and the manager at the desk. Walking in opens the window where the floor's workers
// are hired and upgraded. Its record ("wh", by floor) says whether it is bought and whether the
// first hire on it was made.
class WorkersHut : public PlotSubtile {
 public:
  static constexpr int kWorkersPerTile = 4;
  static constexpr float kOffsetLeft = -0.7f;
  static constexpr float kSignSeconds = 0.3f;
  static constexpr float kOffsetSeconds = 0.3f;

  float platformLow = 0.0f;
  float platformHigh = 0.0f;
  float platformMoveTime = 1.0f;
  std::vector<plat::Weak<AIUnit>> units;
  plat::Weak<IdleUnit> idleUnit;
  plat::Weak<plat::GameObject> workSign;
  float signHeight = 1.0f;  // the sign's local height while it shows
  plat::Weak<plat::GameObject> platform;
  plat::Template workersPopup;
  const VariableRefSO<PopupManager>* popupManager = nullptr;
  WorkerManagerSO* workerManager = nullptr;
  const WorkerNameManagerSO* nameManager = nullptr;
  // Whether the floor's other delivery point takes workers; unset: it has none.
  std::function<bool(int floor)> alternativeWay;

  WorkersHut();

  void initialize(WorldTile& parentTile, const plat::Color& neutralSurface,
                  const plat::Color& neutralSide, const plat::Color& surface,
                  const plat::Color& side, float price, int number) override;
  UnlockableStatus& loadStatus(int number) override;
  void unlock() override;

  // The hut's trigger volume.
  void enterShop(plat::Collider& other);
  void exitShop(plat::Collider& other);
  void showWorkersPopup(PopupWindow& window);
  // The first hire on this floor was made.
  void firstWorkerBought();
  void hideWorkSign();
  // A floor with an office has its hut a little to the left.
  void offsetLeft();
  void center();
  void offsetLeftAnimate();

  bool open() const { return open_; }

  void onCreate() override;

 private:
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  glm::vec3 home_{0.0f};            // the hut's place on a floor without an office
  bool open_ = false;
};

}  // namespace bakery
