#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "game/save/DataStorageType.h"
#include "game/signals/GameEvent.h"
#include "game/signals/ReadySignalSO.h"
#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "game/units/IChangeHat.h"
#include "game/units/PlayerUpgrades.h"
#include "game/units/Unit.h"
#include "platform/scene/Template.h"

namespace plat {
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace plat

namespace bakery {

class Movers;

class Database;
class GameInputSO;
class GameStatusReportSO;
class GameStatusSO;
class SoundEffectSO;
class VariableDataStorageTypeSO;

// The one unit steered by touch. Adds its upgrades, its cosmetics, the camera offset it asks
// for (normal, zoomed out at the register, zoomed in while dancing, tilted over the oven), the
// camera's altitude lock while jumping, input lock on elevators and the walk out of a portal.
class Player : public Unit, public IChangeHat {
 public:
  static constexpr float kZoomTime = 1.0f;
  static constexpr std::string_view kDanceAnimation = "Dance";
  static constexpr float kDanceSpeed = 1.5f;

  float endJumpDelay = 0.4f;
  float teleportExitDistance = 2.0f;
  glm::vec3 normalCamDistance{0.0f, 9.0f, -7.0f};
  glm::vec3 focusCamDistance{0.0f, 9.0f, -7.0f};
  glm::vec3 zoomOut{0.0f, 11.5f, -9.0f};
  glm::vec3 zoomIn{0.0f, 5.5f, -4.5f};
  plat::Weak<plat::ParticleSystem> gemParticles;
  plat::Weak<plat::SkinnedMeshRenderer> sRenderer;
  plat::Weak<plat::GameObject> jacketContainer;
  plat::Weak<plat::GameObject> hatContainer;
  GameStatusSO* gameStatus = nullptr;
  GameInputSO* inputController = nullptr;
  ReadySignalSO* playerReady = nullptr;
  ReadySignalSO* lockAltitude = nullptr;
  GameEventSO* playerMoved = nullptr;
  VariableTransformSO* playerTransform = nullptr;
  VariableVector3SO* cameraDistance = nullptr;
  const VariableFloatSO* workAreaHeight = nullptr;
  VariableFloatSO* playerCapacity = nullptr;
  GameStatusReportSO* report = nullptr;
  const VariableDataStorageTypeSO* storageType = nullptr;
  Database* database = nullptr;
  // The world's present templates by number (hats and jackets the player can be given).
  std::function<const plat::Template*(int)> presentTemplate;
  const VariableObjectSO* defaultHat = nullptr;
  SoundEffectSO* scoop = nullptr;
  // The player level's count of picked-up goods.
  std::function<void(plat::Component&)> levelItemCollected;

  Player() { setIsPlayer(true); }

  void upgrade(int level) override;
  void upgradeCapacity();
  void upgradeSpeed();
  void itemCollected(plat::Component& item);
  void gemCollected();
  void zoomOutAt(bool zo);  // the register's volume: true on enter, false on leave
  void dance(bool sw);
  void stop() override;
  void jump() override;
  void endJump() override;
  void enterTeleport();
  void exitTeleport(std::function<void()> finish);
  void replaceHat(const plat::Template* newHat);
  void replaceJacket(const plat::Template* newJacket);
  void resetPresents();
  void uiReady();

  // IChangeHat.
  const plat::Template* hatTemplate() const override {
    return hatTemplate_.valid() ? &hatTemplate_ : nullptr;
  }
  void notifyChangeHat(std::function<void()> notify) override;

  const plat::Template* currentJacket() const {
    return jacketTemplate_.valid() ? &jacketTemplate_ : nullptr;
  }
  const plat::Template* currentHat() const { return hatTemplate(); }
  plat::GameObject* hatInstance() const { return hat_.get(); }
  plat::GameObject* jacketInstance() const { return jacket_.get(); }
  const PlayerUpgradeProgess& upgradeProgress() const { return upgrades_.progress; }
  int zooming() const { return zooming_; }
  float zoomTime() const { return zoomTm_; }
  bool dances() const { return dances_; }
  float baseWalkSpeed() const { return baseWalkSpeed_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  void moved() override;
  void tick() override;
  void enteredLadder() override;
  void exitedLadder() override;

 private:
  plat::Routine delayedEndJump();
  DataStorageType storage() const;
  void publishCapacity();
  // A choice counts on top of the stored upgrades, never on a blank record.
  void loadUpgradesOnce();
  void applySpeed();
  void startZoom(int dir, const glm::vec3& target);

  Movers* movers_ = nullptr;  // fetched at creation
  int zooming_ = 0;
  float zoomTm_ = 0.0f;
  glm::vec3 zoom_{0.0f};
  float baseWalkSpeed_ = 0.0f;
  float baseClimbSpeed_ = 0.0f;
  PlayerUpgrades upgrades_;
  bool upgradesLoaded_ = false;
  bool dances_ = false;
  bool riding_ = false;  // on an elevator platform: the stick is off until the ride ends
  plat::RoutineId endJumpRoutine_ = 0;
  plat::Template jacketTemplate_;
  plat::Weak<plat::GameObject> jacket_;
  plat::Template hatTemplate_;
  plat::Weak<plat::GameObject> hat_;
  std::vector<std::function<void()>> hatChanged_;
  bool registered_ = false;
};

}  // namespace bakery
