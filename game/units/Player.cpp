/*
 * Connects the baker to shared state: it publishes its transform, carrying capacity and wanted
 * camera offset through variable objects, and adds its own steps around Unit's movement calls.
 * onCreate() must come first, since it fetches the movers and records the base speeds that
 * upgrades scale. Upgrades flow from the stored record into the carry stack and the speeds, while
 * tick() turns the zoom state set by zoomOutAt() and dance() into the camera offset.
 */
#include "game/units/Player.h"

#include "game/core/Utility.h"
#include "game/debug/Log.h"
#include "game/save/VariableDataStorageTypeSO.h"
#include "game/services/SoundEffectSO.h"
#include "game/signals/VariableObjectSO.h"
#include "game/status/GameStatusReportSO.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/units/GameInputSO.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ease.h"
#include "platform/base/Vectors.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

void Player::onCreate() {
  Unit::onCreate();
  movers_ = &need<Movers>();
  if (cameraDistance) cameraDistance->value = normalCamDistance;
  if (playerTransform) playerTransform->setValue(&transform());
  publishCapacity();
  // Must be recorded before the first upgrade, because applySpeed() overwrites walkSpeed and
  // climbSpeed.
  baseWalkSpeed_ = walkSpeed;
  baseClimbSpeed_ = climbSpeed;
  if (playerReady) playerReady->activate();
  calcFallDistance();
  if (gameStatus && presentTemplate) {
    if (const int jacket = gameStatus->selectedJacket(); jacket != -1)
      replaceJacket(presentTemplate(jacket));
  }
  const int hat = gameStatus ? gameStatus->selectedHat() : -1;
  if (hat == -1)
    replaceHat(defaultHat && defaultHat->prefab.valid() ? &defaultHat->prefab : nullptr);
  else if (presentTemplate)
    replaceHat(presentTemplate(hat));
}

void Player::onEnable() {
  movers_->registerMover(*this);
  registered_ = true;
}

void Player::onDisable() {
  // The flag keeps a second disable from unregistering twice.
  if (registered_) movers_->unregisterMover(*this);
  registered_ = false;
}

DataStorageType Player::storage() const {
  return storageType ? storageType->value : DataStorageType::Disabled;
}

void Player::publishCapacity() {
  if (!playerCapacity) return;
  if (const ICarryStack* c = collector.get())
    playerCapacity->value = static_cast<float>(c->capacity());
}

void Player::applySpeed() {
  // Scaling starts from the recorded base, so repeated calls do not compound: a base of 4 with a
  // boost of 10 gives 4 * 1.1 = 4.4 each time.
  const float k = upgrades_.speedFactor();
  walkSpeed = baseWalkSpeed_ * k;
  climbSpeed = baseClimbSpeed_ * k;
  callSpeedChanged();
}

// --- upgrades --------------------------------------------------------------------------------

void Player::upgrade(int /*level*/) {
  // A save that is not written back would hand the same old record to every level-up and lose
  // the upgrades chosen in this run: read it once, then keep what is in memory.
  if (storage() == DataStorageType::LoadAndSave) upgradesLoaded_ = false;
  loadUpgradesOnce();
  // The total boost is passed, not the last step; publishCapacity() follows so that it reads the
  // stack after the upgrade.
  if (ICarryStack* c = collector.get()) c->hardUpgrade(upgrades_.progress.capacityBoost);
  publishCapacity();
  applySpeed();
}

void Player::loadUpgradesOnce() {
  if (upgradesLoaded_) return;
  upgrades_.load(database, storage());
  upgradesLoaded_ = true;
}

void Player::upgradeCapacity() {
  loadUpgradesOnce();
  upgrades_.levelUpCapacity(database, storage());
  if (ICarryStack* c = collector.get()) c->hardUpgrade(upgrades_.progress.capacityBoost);
  publishCapacity();
}

void Player::upgradeSpeed() {
  loadUpgradesOnce();
  upgrades_.levelUpSpeed(database, storage());
  applySpeed();
}

void Player::itemCollected(plat::Component& item) {
  if (scoop) scoop->play();
  if (levelItemCollected) levelItemCollected(item);
  if (report) report->itemCollected(item);
}

void Player::gemCollected() {
  if (plat::ParticleSystem* p = gemParticles.get()) p->play();
}

// --- camera distance -------------------------------------------------------------------------

void Player::startZoom(int dir, const glm::vec3& target) {
  // A dir of -1 runs from the normal offset to the target, 1 from the target back to normal; the
  // clock restarts either way.
  zoomTm_ = 0.0f;
  zooming_ = dir;
  zoom_ = target;
}

void Player::zoomOutAt(bool zo) {
  startZoom(zo ? -1 : 1, zoomOut);
}

void Player::dance(bool sw) {
  dances_ = sw;
  setAnimSpeed(sw ? kDanceSpeed : kNormalAnimSpeed);
  startZoom(sw ? -1 : 1, zoomIn);
}

void Player::tick() {
  if (!cameraDistance) return;
  // A zoom has the camera to itself: the height tilt below waits until zooming_ is 0 again, which
  // happens when a return to normal ends.
  if (zooming_ != 0) {
    if (zoomTm_ >= 1.0f) return;  // a finished zoom-in holds
    zoomTm_ = std::min(zoomTm_ + deltaTime_ / kZoomTime, 1.0f);
    // With the default zoomOut, half a second in gives an eased 0.5 and a height of (9 + 11.5) / 2
    // = 10.25.
    const float a = Utility::easeInOutQuad(zoomTm_);
    if (zooming_ == 1) {
      cameraDistance->value = plat::math::lerp(zoom_, normalCamDistance, a);
      if (zoomTm_ >= 1.0f) zooming_ = 0;
    } else {
      cameraDistance->value = plat::math::lerp(normalCamDistance, zoom_, a);
    }
    return;
  }
  // Equal offsets leave nothing to tilt between, so the camera is just held at normal.
  if (plat::math::approxEqual(focusCamDistance, normalCamDistance)) {
    if (cameraDistance->value != normalCamDistance) cameraDistance->value = normalCamDistance;
  } else if (workAreaHeight && workAreaHeight->value != 0.0f) {
    // The test above avoids a division by zero; at height 1 of a work area of 2 the offset is
    // halfway, and above the top it stays at focusCamDistance.
    const float h = plat::math::clamp01(transform().position().y / workAreaHeight->value);
    cameraDistance->value = plat::math::lerp(normalCamDistance, focusCamDistance, h);
  }
}

// --- movement hooks --------------------------------------------------------------------------

void Player::moved() {
  if (playerMoved) playerMoved->rise();
}

void Player::stop() {
  Unit::stop();
  if (dances_) setAnimTrigger(kDanceAnimation);
}

void Player::jump() {
  if (jumping()) return;
  // A landing's delayed unlock must not cut into the next jump.
  if (endJumpRoutine_ != 0) stopRoutine(endJumpRoutine_);
  endJumpRoutine_ = 0;
  if (lockAltitude) lockAltitude->activate();
  Unit::jump();
}

void Player::endJump() {
  Unit::endJump();
  // The altitude lock outlasts the landing by endJumpDelay; the id is kept so that a new jump can
  // cancel the release.
  endJumpRoutine_ = startRoutine(delayedEndJump());
}

plat::Routine Player::delayedEndJump() {
  co_await plat::WaitSeconds{endJumpDelay};
  endJumpRoutine_ = 0;
  if (lockAltitude) lockAltitude->deactivate();
}

void Player::enteredLadder() {
  Unit::enteredLadder();
  riding_ = ticket_.platform.get() != nullptr;
  if (riding_ && inputController) inputController->enable(false);
}

void Player::exitedLadder() {
  // Only a ride turned the input off here, so leaving a plain ladder does not switch it on.
  if (riding_) {
    riding_ = false;
    if (inputController) inputController->enable(true);
    move_ = false;
    stop();
  }
  Unit::exitedLadder();
}

void Player::enterTeleport() {
  notifyLadder(true);
}

// Walks the player forward out of the portal, then undoes the notifyLadder(true) of
// enterTeleport(), so the two belong together; finish is called last, after the stop.
void Player::exitTeleport(std::function<void()> finish) {
  setAnimBool(kWalkAnimation, true);
  const glm::vec3 start = transform().position();
  const glm::vec3 target = start + transform().forward() * teleportExitDistance;
  auto done = [this, finish = std::move(finish)] {
    notifyLadder(false);
    stop();
    if (finish) finish();
  };
  plat::Tweens* tweens = &this->tweens();
  // The walk keeps the player's own pace: 2 units at speed 4 take 0.5 s. A speed of zero gives no
  // time, and the player is put at the target at once.
  const float seconds = walkSpeed > 0.0f ? teleportExitDistance / walkSpeed : 0.0f;
  if (seconds <= 0.0f) {
    transform().setPosition(target);
    currentPosition_ = target;
    done();
    return;
  }
  tweens->value(gameObject(), 0.0f, 1.0f, seconds)
      .ease(plat::Ease::InOutQuad)
      .onUpdate([this, start, target](const float& t) {
        const glm::vec3 p = plat::math::lerp(start, target, plat::math::clamp01(t));
        // currentPosition_ moves along with the transform so that both name the same place.
        transform().setPosition(p);
        currentPosition_ = p;
      })
      .onComplete(std::move(done));
}

// --- cosmetics -------------------------------------------------------------------------------

void Player::notifyChangeHat(std::function<void()> notify) {
  if (notify) hatChanged_.push_back(std::move(notify));
}

void Player::replaceHat(const plat::Template* newHat) {
  if (plat::GameObject* h = hat_.get()) scene().destroy(*h);
  hat_.reset();
  // A missing or invalid template is stored as an empty one, which makes hatTemplate() return
  // null.
  hatTemplate_ = newHat && newHat->valid() ? *newHat : plat::Template();
  if (hatTemplate_.valid())
    if (plat::GameObject* c = hatContainer.get())
      hat_.reset(&scene().instantiate(hatTemplate_, &c->transform()));
  // Listeners run after the swap, also when the hat was only taken off, so they read the new
  // state.
  for (size_t i = 0; i < hatChanged_.size(); ++i) hatChanged_[i]();
}

void Player::replaceJacket(const plat::Template* newJacket) {
  if (plat::GameObject* j = jacket_.get()) scene().destroy(*j);
  jacket_.reset();
  jacketTemplate_ = newJacket && newJacket->valid() ? *newJacket : plat::Template();
  if (!jacketTemplate_.valid()) return;
  plat::GameObject* c = jacketContainer.get();
  // The template is already stored, so currentJacket() reports it even with no container to show
  // it in.
  if (!c) return;
  plat::GameObject& made = scene().instantiate(jacketTemplate_, &c->transform());
  jacket_.reset(&made);
  // The jacket is skinned to the body's own bones, so it moves with them.
  if (const plat::SkinnedMeshRenderer* body = sRenderer.get())
    if (auto* skin = made.getComponentInChildren<plat::SkinnedMeshRenderer>(true))
      skin->borrowBones(*body);
}

void Player::resetPresents() {
  replaceWorkTool(workTool && workTool->prefab.valid() ? &workTool->prefab : nullptr);
  replaceHat(defaultHat && defaultHat->prefab.valid() ? &defaultHat->prefab : nullptr);
  replaceJacket(nullptr);
}

void Player::uiReady() {
  if (gameStatus) gameStatus->systemReady();
}

}  // namespace bakery
