#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/signals/GameEvent.h"
#include "game/world/UnlockableTile.h"
#include "platform/base/Color.h"

namespace plat {
class GameObject;
class MeshRenderer;
}  // namespace plat

namespace bakery {

class IActivate;
class Ladder;
class IRecycle;
class WayManager;
class WorldSubtile;
class WorldTileProfileSO;
class WorldTileStatus;

// A floor object: a view over one floor record. Only three exist; recycling makes one of them
// another floor.
class WorldTile : public UnlockableTile {
 public:
  static constexpr const char* kDataFileName = "wt";
  static constexpr float kAwakeTriggerDistance = 0.5f;

  plat::Color surfaceNeutralColor;  // the colours now painted on its meshes
  plat::Color sideNeutralColor;
  plat::Weak<plat::GameObject> awakeTriggerLeft;
  plat::Weak<plat::GameObject> awakeTriggerRight;
  std::vector<plat::Weak<plat::MeshRenderer>> renderers;
  std::vector<plat::Weak<WorldSubtile>> subtiles;
  std::vector<plat::Weak<plat::GameObject>> particleSystems;
  // The floor's ways: their lengths go into every record the floor takes, for the workers
  // simulated off screen.
  plat::Weak<WayManager> wayManager;
  GameEventFloatSO* worldTileUnlocked = nullptr;
  float groundDetectorAltitude = 0.0f;
  plat::Weak<Ladder> ladder;  // the floor's ladder, once it is created

  std::string fileName() const override { return kDataFileName; }

  virtual void initialize(const glm::vec3& pos, const WorldTileProfileSO& profile, float price,
                          WorldTileStatus& status, int number, bool first);
  virtual void becameActive();
  virtual void becameInactive();
  void pay(float amount) override;
  void unlocked() override;

  void initializeChildren(int number);
  void initializeHidden();
  void moveTo(float x, float y, float z);
  float x() const;
  // Every recycler saves, then the record.
  void saveStatus();
  void recycle();
  void save();
  bool isOnboardingComplete() const;
  static int count(Database& database);

  void registerRecycler(IRecycle& r);
  void unregisterRecycler(IRecycle& r);
  void registerActivator(IActivate& a);
  void unregisterActivator(IActivate& a);

  WorldTileStatus* status() const { return record_; }
  const WorldTileProfileSO* profile() const { return profile_; }
  bool initialized() const { return initialized_; }
  int children() const { return children_; }

 protected:
  void repaint(const plat::Color& surface, const plat::Color& side);

  WorldTileStatus* record_ = nullptr;
  const WorldTileProfileSO* profile_ = nullptr;
  std::vector<IRecycle*> recyclers_;
  std::vector<IActivate*> activators_;
  int children_ = 0;
  bool initialized_ = false;
};

}  // namespace bakery
