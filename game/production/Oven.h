#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/pool/Pool.h"
#include "game/production/Dropable.h"
#include "game/production/GemConfetii.h"
#include "game/production/OvenLinks.h"
#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "game/tick/IMove.h"
#include "game/world/IActivate.h"
#include "game/world/IRecycle.h"
#include "platform/base/Color.h"
#include "platform/base/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace plat {
class Material;
class MeshRenderer;
}  // namespace plat

namespace bakery {

class Movers;

class BakeryTile;
class BakeryTileStatus;
class Cookie;
class OvenProductSO;
class Pan;
class PanStack;
class ProductListSO;
class ProgessSO;
class SoundEffectSO;
class ValueInfo;
class WorldTile;
class WorldTileProfileSO;

// A floor's oven. It turns three pans: one out on the delivery spot being emptied, one inside
// baking, one waiting behind. When the delivery pan is empty the baked one slides out, the
// waiting one slides in with a new batch, the empty one goes down onto the stack of used pans,
// and the floor counts one more pan: its level, which reaches the progress steps.
class Oven : public plat::Component, public IMove, public IRecycle, public IActivate {
 public:
  static constexpr float kDeliverTime = 0.75f;
  static constexpr float kStackTime = 0.2f;
  static constexpr float kPanHeight = 0.3f;

  plat::Color fireColorHi = plat::Color::fromRgbHex(0xFFD15C);
  plat::Color fireColorLow = plat::Color::fromRgbHex(0xFF9A1F);
  float fireFlashInterval = 0.5f;
  // Pans the player must see delivered for one all-gold pan.
  int goldenPanInterval = 25;
  std::string productNameFormat = "{0}. {1}";
  std::string donePanFormat = "锅 {0}";
  float knobMinRotation = 20.0f;
  float knobMaxRotation = 70.0f;
  std::shared_ptr<plat::Material> lightRed;
  std::shared_ptr<plat::Material> lightGreen;
  plat::Weak<plat::GameObject> doneMessage;
  plat::Weak<plat::GameObject> fireIcon;
  plat::Weak<BakeryTile> tile;
  plat::Weak<plat::GameObject> ovenContainer;
  plat::Weak<plat::GameObject> onboardingPoint;
  plat::Weak<PanStack> panStack;
  plat::Weak<plat::MeshRenderer> ovenLight;
  std::vector<plat::Weak<plat::GameObject>> knobs;
  std::vector<plat::Weak<Pan>> pans;
  std::vector<plat::Weak<ValueInfo>> valInfo;
  plat::Template gemTemplate;
  plat::Template confetiiTemplate;
  GameEventSO* tileChanged = nullptr;
  GameEventFloatSO* progress = nullptr;
  const ProductListSO* productList = nullptr;
  const ProgessSO* progressSteps = nullptr;
  VariableFloatSO* workAreaHeight = nullptr;
  const VariableFloatSO* unlockCookieMonsterLevel = nullptr;
  const VariableFloatSO* gemProbability = nullptr;
  VariableStringSO* tileNameFormat = nullptr;
  const VariableRefSO<WorldTile>* playerTile = nullptr;
  const VariableTransformSO* playerTrans = nullptr;
  SoundEffectSO* ovenFinished = nullptr;
  GameEventSO* jobUpdate = nullptr;
  OvenLinks links;

  // Floor life.
  void initialize() override;
  void saveStatus() override;
  void recycle() override;
  void becameActive() override;
  void becameInactive() override {}

  // The delivery pan is empty: bring out the next one.
  void activate();
  std::vector<Cookie*> getCookies(int count);
  const plat::Template* imprintTemplate() const;
  void uiCameraReady();
  void uiCameraNotReady() {}
  void debugAdvanceLevels(int lvls);
  // Where the tutorial points.
  glm::vec3 destination() const;
  plat::Color panColor(int n) const;

  void move(float deltaTime) override;

  BakeryTileStatus* status() const { return status_; }
  int number() const;
  int value() const { return value_; }
  float dropScale() const { return dropScale_; }
  bool delivering() const { return active_; }
  bool stacking() const { return stacking_; }
  float deliverHeight() const { return deliverHeight_; }
  int goldenPanProgress() const { return goldenPanProgress_; }
  bool initialized() const { return initialized_; }
  Pan* deliverPan() const { return deliverPan_.get(); }
  Pan* bakingPan() const { return bakingPan_.get(); }
  Pan* waitingPan() const { return waitingPan_.get(); }
  Pool<Dropable>* gemPool() { return gems_ ? &*gems_ : nullptr; }
  const OvenProductSO* product() const { return product_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  float preparePans();
  void prepareDeliverPan(float z);
  void recycleNow();
  void checkUnlocks();
  void initializeInfoSign();
  bool playerHere() const;
  Pool<PoolItem>* cookiePool(int product) const;
  plat::Random& random();
  void setLight(const std::shared_ptr<plat::Material>& m);
  void showDone(bool on);
  plat::Routine showProgress();

  BakeryTileStatus* status_ = nullptr;
  const WorldTileProfileSO* profile_ = nullptr;
  const OvenProductSO* product_ = nullptr;
  int bakedGood_ = 0;
  int value_ = 1;
  float dropScale_ = 1.0f;
  float yAngle_ = 0.0f;
  float diameter_ = 0.4f;
  Pool<PoolItem>* cookies_ = nullptr;
  std::optional<Pool<Dropable>> gems_;
  std::optional<Pool<GemConfetii>> confetii_;
  plat::Weak<Pan> deliverPan_, bakingPan_, waitingPan_, previousPan_;
  int currentPan_ = 0;
  int lastPan_ = 2;
  int panCount_ = 0;
  bool active_ = false;
  float dTime_ = 0.0f;
  bool stacking_ = false;
  float sTime_ = 0.0f;
  float deliverHeight_ = kPanHeight;
  float fireTime_ = 0.0f;
  float fireDirection_ = 1.0f;
  int goldenPanProgress_ = 0;
  bool isGold_ = false;
  std::vector<glm::vec3> knobRotationFrom_, knobRotationTo_;
  bool uiOn_ = false;
  bool initialized_ = false;
  int iniRecycle_ = -1;
  bool registered_ = false;
  plat::Weak<BakeryTile> registeredTile_;
  Movers* movers_ = nullptr;        // fetched at creation
  plat::Random* random_ = nullptr;  // fetched at creation
};

}  // namespace bakery
