#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "game/production/Collectible.h"

namespace plat {
class Material;
class ParticleSystem;
}  // namespace plat

namespace bakery {

class Pan;

// A baked good: carried like any collectible, baked on a pan, sometimes gold.
class Cookie : public Collectible {
 public:
  std::shared_ptr<plat::Material> goldMaterial;
  // The look of a good still baking.
  std::shared_ptr<plat::Material> bakeMaterial;
  plat::Weak<plat::ParticleSystem> goldParticles;
  // Its pose when shown in a window.
  glm::vec3 uiOffsetNextSelection{0.0f};
  glm::vec3 uiOffsetMenu{0.0f};
  glm::vec3 uiRotation{0.0f};

  // On a pan: parented, placed, tagged, kinematic with its collider off, at `percent` size.
  void setPosition(plat::Transform* container, const glm::vec3& pos, Pan* pan, int val,
                   float percent);
  using Dropable::setPosition;
  void makeItGold(bool sw, int mul, bool isBaked);
  // Out of the oven: its real look, with a flash.
  void baked();
  void enableCollider();
  void pickUp(ICarrier& unit) override;

  bool isGold() const { return isGold_; }
  int goldMultiplier() const { return goldMultiplier_; }
  int tileNumber = 0;
  int bakedGood = 0;
  Pan* pan() const { return pan_.get(); }
  const std::shared_ptr<plat::Material>& normalMaterial() const { return normalMaterial_; }
  const std::shared_ptr<plat::Material>& currentMaterial() const { return currentMaterial_; }

  void onCreate() override;
  void onDisable() override;

 private:
  plat::Weak<Pan> pan_;
  std::shared_ptr<plat::Material> normalMaterial_;
  std::shared_ptr<plat::Material> currentMaterial_;
  bool isGold_ = false;
  int goldMultiplier_ = 1;
};

}  // namespace bakery
