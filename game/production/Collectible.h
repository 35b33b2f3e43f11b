#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "game/production/Dropable.h"
#include "game/signals/Variable.h"
#include "platform/base/Color.h"

namespace plat {
class Material;
class ParticleSystem;
}  // namespace plat

namespace bakery {

class CollectibleTypeSO;
class ICarrier;
class PopupMessagePool;

// A loose thing a carry stack can take: a good, a cash pile, a gem.
class Collectible : public Dropable {
 public:
  std::string fullMessage = "满了";
  float messageScale = 0.5f;
  float messageLifeTime = 0.5f;
  float messageFadeTime = 0.2f;
  // A gem is taken even by a full stack.
  bool gem = false;
  plat::Weak<plat::ParticleSystem> particles;
  CollectibleTypeSO* type = nullptr;
  VariableRefSO<PopupMessagePool>* messagePoolA = nullptr;
  // Its height in the stack, kept while the tower wobbles.
  float Y = 0.0f;
  // A reward already claimed by a stack: it pays nothing more until it is back in its pool.
  bool rewardClaimed = false;

  virtual bool canPickUp(ICarrier& unit);
  virtual void pickUp(ICarrier& unit);
  virtual void setColorAndValue(const plat::Color& color, int val);
  int itemValue() const { return value; }

  void accept();
  // A full stack says no: the floating "full" text and a shake.
  void reject();
  void wobble();
  void jelly(float intensity, float damping, const glm::vec3& center);
  void discardIfNotPlayerOwned();
  void freeze();
  void freezeHard();
  void freezeAll();
  void setMaterial(std::shared_ptr<plat::Material> mat);

  // Settled in a stack: only then does the tower's wobble move it.
  bool wobbling() const { return wobble_; }
  void setWobbling(bool on) { wobble_ = on; }
  bool pickedUpByPlayer() const { return pickedUpByPlayer_; }

  void onDisable() override;

 private:
  bool wobble_ = false;
  bool pickedUpByPlayer_ = false;
  bool initialized_ = false;
  glm::vec3 prevPosition_{0.0f};
  glm::vec3 currPosition_{0.0f};
};

}  // namespace bakery
