#pragma once

#include <functional>

#include "game/signals/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
class Label;
class ParticleSystem;
class Random;
class UiImage;
}  // namespace plat

namespace bakery {

class GameStatusReportSO;
class GameStatusSO;
class IBigOrderJobs;
class LevelUpManagerSO;
class Player;
class PopupManager;
class PopupMessagePool;
class SoundEffectSO;

// The HUD's level widget: the player level and the bar of points towards the next. Every point
// may make a level-up: "升级!" floats up over the baker with particles and a sound, then the
// level-up window offers an upgrade, and a new title opens its own window after.
class PlayerLevel : public plat::Component {
 public:
  static constexpr const char* kLevelUpMessage = "升级!";
  static constexpr float kPopupDisplayTime = 1.5f;

  struct Links {
    plat::Label* levelNo = nullptr;
    plat::UiImage* levelProgress = nullptr;
    plat::ParticleSystem* levelParticles = nullptr;
    plat::GameObject* capacityUI = nullptr;
    plat::Template levelUpPopup;
    // Opens the new-title window (which unlocks the title's order when it shows).
    std::function<void()> openNewTitle;
    GameStatusSO* gameStatus = nullptr;
    VariableRefSO<PopupManager>* popupManager = nullptr;
    VariableRefSO<PopupMessagePool>* messagePool = nullptr;
    LevelUpManagerSO* levelUpManager = nullptr;
    IBigOrderJobs* jobsManager = nullptr;
    GameStatusReportSO* report = nullptr;
    SoundEffectSO* levelUpSound = nullptr;
    plat::Random* random = nullptr;  // the debug level-up's choice
  };

  explicit PlayerLevel(Links links);

  // The player it levels and the burst thrown over it at a level-up; given when it stands.
  void setPlayer(Player* player, plat::ParticleSystem* burst = nullptr);
  Player* player() const { return player_.get(); }

  // One point of progress.
  void playerProgress();
  void itemCollected(plat::Component& item);
  void showCapacityUI();
  // Debug: a level up at once, with a random upgrade and no windows.
  void debugLevelUp();
  // True when a new title was reached.
  bool levelUp(bool showWindow);

  int goal() const { return goal_; }

  void onCreate() override;
  void onStart() override;

 private:
  void showLevelUp();
  void showNewTitle();
  void refreshProgress();

  Links links_;
  plat::Weak<Player> player_;
  plat::Weak<plat::Label> levelNo_;
  plat::Weak<plat::UiImage> levelProgress_;
  plat::Weak<plat::ParticleSystem> levelParticles_;
  plat::Weak<plat::GameObject> capacityUI_;
  int goal_ = 1;
  bool started_ = false;
};

}  // namespace bakery
